// The moves between the start menu's screens: the half-second slides, the home screen's delayed
// clean-up and a step that overtakes it, the way back from every screen still to come, and back
// one screen at a time up to the question before quitting.
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/MenuScreenTable.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

struct NavigationTest : testing::MenuFixture {};

TEST_F(NavigationTest, ScreensSlideInOverHalfASecond) {
    openMenu();
    game().ClickMode1();
    frames(15);
    const glm::vec2 halfway = rectTransformOf(*game().mode1).anchoredPosition();
    EXPECT_GT(halfway.x, 0.0f);
    EXPECT_LT(halfway.x, MenuScreenTable::row(MenuScreen::Deathmatch).away.x);
    frames(16);
    EXPECT_EQ(rectTransformOf(*game().mode1).anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(NavigationTest, BackToHomeHidesTheOldScreenHalfASecondLater) {
    openMenu();
    game().ClickShop();
    frames(40);
    game().BackToHome();
    EXPECT_TRUE(visible(game().home));
    EXPECT_TRUE(visible(game().shop)) << "still sliding away";
    frames(29);
    EXPECT_TRUE(visible(game().shop));
    frames(2);
    EXPECT_FALSE(visible(game().shop));
    EXPECT_TRUE(visible(game().general));
}

TEST_F(NavigationTest, AStepTakenBeforeTheDelayedCleanUpIsNotUndoneByIt) {
    openMenu();
    game().ClickMode1();
    frames(40);
    game().BackToHome();
    frames(10);
    game().ClickMode2();
    frames(40);
    EXPECT_TRUE(visible(game().mode2)) << "the clean-up of the way home was cancelled";
    EXPECT_FALSE(visible(game().general));
    EXPECT_EQ(rectTransformOf(*game().mode2).anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(NavigationTest, EveryScreenStillToComeHasAWayBack) {
    openMenu();
    for (const char* screen : {"Shop", "Inventory", "ShopCard", "ShopMoney"}) {
        SCOPED_TRACE(screen);
        if (std::string(screen) == "Shop") game().ClickShop();
        if (std::string(screen) == "Inventory") game().ClickInventory();
        if (std::string(screen) == "ShopCard") game().ClickShopCard();
        if (std::string(screen) == "ShopMoney") game().ClickShopMoney();
        frames(31);
        GameObject* back = menuObject(std::string("Menu/") + screen + "/BtnBack");
        ASSERT_NE(back, nullptr);
        tap(*back);
        frames(31);
        EXPECT_FALSE(visible(game().shop) || visible(game().inventory) || visible(game().shopCard) ||
                     visible(game().shopMoney));
        EXPECT_TRUE(visible(game().home));
    }
}

// Escape, backspace and a controller's B all go back one screen; on the home screen they ask.
TEST_F(NavigationTest, BackGoesOneScreenUpAndAsksBeforeQuitting) {
    openMenu();
    game().ClickMode2();
    GeneralScript::numSelectMaps = 2;
    game().SelectMaps();
    game().NextToMission(23);
    engine->onBackRequested();
    EXPECT_TRUE(visible(game().screenLevel));
    engine->onBackRequested();
    EXPECT_TRUE(visible(game().screenMap));
    engine->onBackRequested();
    frames(31);
    EXPECT_TRUE(visible(game().home));
    EXPECT_FALSE(visible(game().mode2));
    engine->onBackRequested();
    EXPECT_TRUE(visible(game().confirmQuit));
    EXPECT_FALSE(engine->quitRequested);
    engine->onBackRequested();
    EXPECT_FALSE(visible(game().confirmQuit)) << "back again keeps playing";
    game().AskQuit();
    game().ConfirmQuit();
    EXPECT_TRUE(engine->quitRequested);
}

} // namespace
} // namespace ta
