#include "content/InventoryScreen.h"

#include "content/MenuScreenKit.h"
#include "menu/Inventory.h"
#include "menu/MenuScreenTable.h"
#include "platform/GameObject.h"

namespace ta {

GameObject* InventoryScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* screen = MenuScreenKit::comingSoon(engine, canvas, "Inventory", "INVENTORY", MenuScreen::Inventory, game);
    screen->addComponent<Inventory>();
    return screen;
}

} // namespace ta
