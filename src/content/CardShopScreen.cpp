#include "content/CardShopScreen.h"

#include "content/MenuScreenKit.h"
#include "menu/MenuScreenTable.h"
#include "menu/ShopCard.h"
#include "platform/GameObject.h"

namespace ta {

GameObject* CardShopScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* screen = MenuScreenKit::comingSoon(engine, canvas, "ShopCard", "CARD SHOP", MenuScreen::CardShop, game);
    screen->addComponent<ShopCard>();
    return screen;
}

} // namespace ta
