// Swipes on the start menu, as a finger or a mouse drag makes them: the map carousel, the level
// pages (through the page steps, which stop at 1 and 7) and the tank browsers (through Next and
// Pre, whose arrows still hide at the ends).
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/MenuFocus.h"
#include "menu/SnapScroll.h"
#include "platform/ui/Scrollbar.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Pane and page numbers count from 1, as numPage does, while GeneralScript::numSelectMaps counts
// from 0: the second map is pane(2), numSelectMaps 1 and numPage 2.
struct MenuSwipe : testing::MenuFixture {
    float screenWidth() { return static_cast<float>(engine->service<Screen>().width()); }
    glm::vec2 centreOf(GameObject& o) {
        const Rect r = rectTransformOf(o).screenRect();
        return r.min + r.size * 0.5f;
    }
    // A drag of `share` of the screen's width (negative: to the left) over `moves` frames.
    void swipe(glm::vec2 from, float share, int moves) {
        // The path is purely horizontal and covered in equal steps, one per frame. With share -0.1
        // and 6 moves the finger goes a tenth of the width to the left in about 0.1 s; 18 moves
        // stretch the same distance over 0.3 s, which is how the tests tell a quick swipe from a
        // slow drag.
        const glm::vec2 by{share * screenWidth(), 0};
        engine->input().pushPointer({1, PointerPhase::Down, from});
        frames(1);
        for (int i = 1; i <= moves; ++i) {
            engine->input().pushPointer({1, PointerPhase::Move, from + by * (static_cast<float>(i) / moves)});
            frames(1);
        }
        // The finger lifts where the last Move left it, so the release adds no distance of its
        // own.
        engine->input().pushPointer({1, PointerPhase::Up, from + by});
        frames(1);
    }
    void quickSwipe(GameObject& on, float share) {
        swipe(centreOf(on), share, 6);
        frames(60);
    }
    void openLevels(int map) {
        openMenu();
        game().ClickMode2();
        // The shared index must be set before SelectMaps(), which opens the level screen on page
        // index + 1: openLevels(2) starts on page 3. The 40 frames then outlast the half-second
        // slide, so centreOf() measures a screen at rest.
        GeneralScript::numSelectMaps = map;
        game().SelectMaps();
        frames(40);
    }
    GameObject& levelView() { return game().screenLevel->transform().find("Viewport")->gameObject(); }
    GameObject& pane(int number) {
        return game().screenMap->transform().findPath("MapCarousel/Content/BtnMap" + std::to_string(number))->gameObject();
    }
    float gridX() { return game().contentLevels->transform().localPosition().x; }
};

TEST_F(MenuSwipe, TheCarouselSettlesOnTheMapDraggedToAndATapOpensIt) {
    openMenu();
    game().ClickMode2();
    frames(40);
    GameObject& carousel = game().screenMap->transform().find("MapCarousel")->gameObject();
    swipe(centreOf(carousel), -0.35f, 18);  // a little over one pane, slowly
    frames(90);
    EXPECT_EQ(GeneralScript::numSelectMaps, 1);
    GameObject& second = pane(2);
    EXPECT_NEAR(centreOf(second).x, screenWidth() / 2, 2.0f) << "centred";
    EXPECT_NEAR(second.transform().localScale().x, 1.0f, 1e-3f);
    tap(second);
    EXPECT_TRUE(visible(game().screenLevel));
    EXPECT_EQ(game().numPage, 2);
}

TEST_F(MenuSwipe, ATapDuringTheSettleOpensTheMapComingToTheCentre) {
    openMenu();
    game().ClickMode2();
    frames(40);
    GameObject& carousel = game().screenMap->transform().find("MapCarousel")->gameObject();
    swipe(centreOf(carousel), -0.3f, 18);
    // So soon after the release the carousel is still settling, so the tap aims at the middle of
    // the screen and not at a pane's own centre, which is still moving.
    frames(2);
    tapAt({screenWidth() / 2, centreOf(carousel).y});
    EXPECT_TRUE(visible(game().screenLevel));
    EXPECT_EQ(game().numPage, 2);
    EXPECT_EQ(textAt(*game().screenLevel, "tittle"), "Arctic");
}

TEST_F(MenuSwipe, ATapOnASidePaneOpensThatMap) {
    openMenu();
    game().ClickMode2();
    frames(40);
    // The carousel rests on the first map, so this pane stands beside the centre; no drag comes
    // before the tap.
    tap(pane(2));
    EXPECT_EQ(game().numPage, 2);
    game().BackToSelectMaps();
    frames(40);
    EXPECT_EQ(GeneralScript::numSelectMaps, 1) << "the carousel comes back on the map left";
}

TEST_F(MenuSwipe, TheKeysReachEveryMap) {
    openMenu();
    game().ClickMode2();
    frames(40);
    MenuFocus& focus = *engine->findObjectOfType<MenuFocus>();
    std::vector<std::string> reached;
    for (int i = 0; i < 8; ++i) {
        engine->input().pressKey("right");
        frames(1);
        engine->input().releaseKey("right");
        frames(30);
        // focused() may return null, and a press that leaves the focus where it was adds no second
        // entry, so eight presses can still yield seven names. Focus moving on to some other
        // button would add its name and fail the comparison.
        if (Button* b = focus.focused(); b && (reached.empty() || reached.back() != b->gameObject().name()))
            reached.push_back(b->gameObject().name());
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"BtnMap1", "BtnMap2", "BtnMap3", "BtnMap4", "BtnMap5", "BtnMap6",
                                                 "BtnMap7"}));
    EXPECT_EQ(GeneralScript::numSelectMaps, 6);
    engine->input().pressKey("return");
    frames(2);
    EXPECT_EQ(game().numPage, 7) << "return opens the focused map";
}

// `map` is the 0-based index given to openLevels(), `expectedPage` the 1-based numPage afterwards;
// `share` and `moves` go to swipe() unchanged.
struct PageSwipe {
    int map;
    float share;
    int moves;
    int expectedPage;
};

class LevelPages : public MenuSwipe, public ::testing::WithParamInterface<PageSwipe> {};

TEST_P(LevelPages, ASwipeTurnsThePageThroughThePageSteps) {
    openLevels(GetParam().map);
    swipe(centreOf(levelView()), GetParam().share, GetParam().moves);
    frames(60);
    EXPECT_EQ(game().numPage, GetParam().expectedPage);
    // Page numbers start at 1 and the position table at 0, hence the - 1: page 4 rests at
    // kPagePositions[3].
    EXPECT_NEAR(gridX(), LevelGrid::kPagePositions[static_cast<size_t>(GetParam().expectedPage - 1)], 0.5f)
        << "resting where the arrows put it";
}

INSTANTIATE_TEST_SUITE_P(Swipes, LevelPages,
                         ::testing::Values(PageSwipe{2, -0.1f, 6, 4},   // quick, to the left: the next page
                                           PageSwipe{2, 0.1f, 6, 2},    // quick, to the right: the one before
                                           PageSwipe{2, -0.1f, 18, 3},  // slow: back where it was
                                           PageSwipe{2, -0.5f, 18, 4},  // long: the page nearest its end
                                           PageSwipe{6, -0.1f, 6, 7},   // page 7 stays 7
                                           PageSwipe{0, 0.1f, 6, 1}));  // page 1 stays 1

// The page goes 1, 3 after two arrow clicks, 4 after the swipe left, 3 after the arrow back and 2
// after the swipe right. A scroll keeping its own idea of the page would start a swipe from the
// wrong one.
TEST_F(MenuSwipe, TheArrowsAndSwipesTakeTurnsOnThePages) {
    openLevels(0);
    game().clickNextLevel();
    game().clickNextLevel();
    frames(2);
    quickSwipe(levelView(), -0.1f);
    EXPECT_EQ(game().numPage, 4) << "from the page the arrows showed";
    game().clickPreLevel();
    frames(2);
    quickSwipe(levelView(), 0.1f);
    EXPECT_EQ(game().numPage, 2);
}

TEST_F(MenuSwipe, ASwipeOverTheTankBrowsesAndTheArrowsStillHideAtTheEnds) {
    openMenu();
    game().ClickMode1();
    frames(40);
    GameObject& area = *menuObject("Menu/Mode1/TankSwipe");
    EXPECT_FALSE(visible(game().preMode1));
    quickSwipe(area, -0.1f);
    EXPECT_EQ(game().numInfoTank, 1);
    EXPECT_TRUE(visible(game().preMode1));
    quickSwipe(area, 0.1f);
    quickSwipe(area, 0.1f);
    EXPECT_EQ(game().numInfoTank, 0) << "the first tank stays first";
    EXPECT_FALSE(visible(game().preMode1));
    for (int i = 0; i < 9; ++i) game().Next();
    frames(2);
    quickSwipe(area, -0.1f);
    EXPECT_EQ(game().numInfoTank, 9) << "the last tank stays last";
    EXPECT_FALSE(visible(game().nextMode1));
    // The drag goes to the right, towards tank 8, because a drag to the left would stay at 9 in
    // any case and prove nothing about slow drags.
    swipe(centreOf(area), 0.1f, 18);
    frames(60);
    EXPECT_EQ(game().numInfoTank, 9) << "a slow drag browses nothing";
}

TEST_F(MenuSwipe, TheMissionScreensTankBrowserSwipesToo) {
    openLevels(0);
    game().NextToMission(0);
    frames(40);
    quickSwipe(game().screenMission->transform().find("TankSwipe")->gameObject(), -0.1f);
    EXPECT_EQ(game().numInfoTank, 1);
}

} // namespace
} // namespace ta
