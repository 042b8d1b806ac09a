/*
 * Builds the card shop screen, puts the ShopCard controller on it and gives that controller what
 * it needs to show the packs: one picture per pack, the list to fill and a template for an item.
 */
#include "content/CardShopScreen.h"

#include "content/MenuScreenKit.h"
#include "content/PackLooks.h"
#include "menu/MenuScreenTable.h"
#include "menu/ShopCard.h"
#include "menu/StartSceneGame.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace ta {

GameObject* CardShopScreen::build(Engine& engine, Transform& canvas, StartSceneGame& game) {
    using Kit = MenuScreenKit;
    GameObject* screen = Kit::titledScreen(engine, canvas, "ShopCard", Kit::kScreenBack, Kit::awayOf(MenuScreen::CardShop),
                                           "Title", "CARD SHOP", Kit::run(game, &StartSceneGame::BackToHome));
    auto* shop = screen->addComponent<ShopCard>();
    shop->listImgCard = PackLooks::cardPacks(engine, ShopCard::kPacks);
    shop->content = PackLooks::list(engine, screen->transform());
    // No payment service stands behind the packs yet: the button says so.
    Prefab item = PackLooks::item("imgCard", "btnBuyCard");
    // The template keeps its own copy of the shared pack item and builds that first, because the
    // caption can be looked up only once the button exists. The path repeats the button name
    // passed above, so the two must change together.
    shop->prefabItem = Prefab("CardItem", [item](GameObject& root) {
        item.build(root);
        if (Text* caption = root.transform().findPath("btnBuyCard/Caption")->gameObject().getComponent<Text>())
            caption->setText("FREE");
    });
    screen->setActive(false);
    return screen;
}

} // namespace ta
