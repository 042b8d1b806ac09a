#include "content/CoinShopScreen.h"

#include "content/MenuScreenKit.h"
#include "menu/MenuScreenTable.h"
#include "menu/ShopMoney.h"
#include "platform/GameObject.h"

namespace ta {

GameObject* CoinShopScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    GameObject* screen = MenuScreenKit::comingSoon(engine, canvas, "ShopMoney", "COIN SHOP", MenuScreen::CoinShop, game);
    screen->addComponent<ShopMoney>();
    return screen;
}

} // namespace ta
