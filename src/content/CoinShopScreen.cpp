/*
 * Builds the coin shop screen, puts the ShopMoney controller on it and hands over the pack
 * pictures, the list to fill and the item template.
 */
#include "content/CoinShopScreen.h"

#include "content/MenuScreenKit.h"
#include "content/PackLooks.h"
#include "menu/MenuScreenTable.h"
#include "menu/ShopMoney.h"
#include "menu/StartSceneGame.h"
#include "platform/GameObject.h"

namespace ta {

GameObject* CoinShopScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    using Kit = MenuScreenKit;
    GameObject* screen = Kit::titledScreen(engine, canvas, "ShopMoney", Kit::kScreenBack, Kit::awayOf(MenuScreen::CoinShop),
                                           "Title", "COIN SHOP", Kit::run(game, &StartSceneGame::BackToHome));
    auto* shop = screen->addComponent<ShopMoney>();
    shop->listImgMoney = PackLooks::coinPacks(engine, ShopMoney::kPacks);
    shop->content = PackLooks::list(engine, screen->transform());
    // The item is used just as PackLooks makes it, without the caption change that the card shop
    // wraps around its own.
    shop->prefabItem = PackLooks::item("imgMoney", "btnBuyMoney");
    // Hidden last, when the controller has all its parts.
    screen->setActive(false);
    return screen;
}

} // namespace ta
