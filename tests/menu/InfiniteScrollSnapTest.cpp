// The paging view: the relative page, quick swipes against slow or long drags, moves that stop at
// the ends and always end, and a view of one page or none.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "menu/InfiniteScrollSnap.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

namespace ta::testing {
namespace {

// A page is three quarters of the 1920-pixel screen: a tenth of the screen is a small part of a
// page, a half is most of one.
constexpr float kPageWidth = 1440;

// A view one page wide over a row of pages, with each page number the pager reports collected in
// `reported`. build() has to come first, since startOn() and pageAt() use the pager and view it
// makes.
struct Pager : UiScene {
    InfiniteScrollSnap* pager = nullptr;
    ScrollRect* view = nullptr;
    std::vector<int> reported;

    void build(int pages) {
        GameObject* viewport = image("View", {960, 540}, {kPageWidth, 400});
        GameObject* content = engine.createObject("Content", &viewport->transform());
        RectTransform* c = content->addComponent<RectTransform>();
        c->setAnchors({0, 0.5f}, {0, 0.5f});
        c->setPivot({0, 0.5f});
        // With no pages the content still gets the width of one, so it never has zero width.
        c->setSizeDelta({kPageWidth * static_cast<float>(std::max(pages, 1)), 400});
        c->setAnchoredPosition({-kPageWidth / 2, 0});
        for (int i = 0; i < pages; ++i) engine.createObject("Page" + std::to_string(i), &content->transform());
        view = viewport->addComponent<ScrollRect>();
        view->setContent(c);
        view->setVertical(false);
        // Without inertia or elastic limits the view stays where the finger leaves it, so movement
        // after a release comes from the pager.
        view->setInertia(false);
        view->setMovementType(ScrollRect::MovementType::Unrestricted);
        pager = viewport->addComponent<InfiniteScrollSnap>();
        pager->OnCompleteEvent.addListener([this](int page) { reported.push_back(page); });
        frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void startOn(int page) {
        pager->InitScroll(page);
        pager->currentPage = pager->LastPage = page;
        // Five pages are 7200 wide, of which 5760 can scroll, so a page is 0.25 of the normalized
        // position and page 2 lies at 0.5.
        view->setHorizontalNormalizedPosition(static_cast<float>(page) * pager->step);
        // Reports from the setup are dropped, so a test sees just what its own moves cause.
        reported.clear();
    }
    // A finger drag of `share` of the screen's width (negative: to the left) over `frameCount` moves.
    void drag(float share, int frameCount) {
        const glm::vec2 from{960, 540};
        const glm::vec2 by{share * 1920, 0};
        pointer(PointerPhase::Down, from);
        frame();
        for (int i = 1; i <= frameCount; ++i) {
            // The casts keep the fraction from being cut to 0 by integer division; the last move
            // lands exactly on the point of release.
            pointer(PointerPhase::Move, from + by * (static_cast<float>(i) / static_cast<float>(frameCount)));
            frame();
        }
        pointer(PointerPhase::Up, from + by);
        frame();
    }
    // Needs at least two pages, as the step of a single page is 0.
    float pageAt() { return view->horizontalNormalizedPosition() / pager->step; }
};

TEST_F(Pager, RelativePagesWrapIntoRange) {
    build(5);
    // In C++ -6 % 5 is -1, so a plain remainder is not enough; the wrapped page is 4.
    const std::pair<int, int> cases[] = {{-1, 4}, {-5, 0}, {7, 2}, {3, 3}, {0, 0}, {-6, 4}, {10, 0}};
    for (auto [page, expected] : cases) EXPECT_EQ(pager->GetRelativePage(page), expected) << page;
    pager->currentPage = 6;
    EXPECT_EQ(pager->GetRelativePage(), 1) << "the current page when none is given";
}

TEST_F(Pager, NoPagesAreAlwaysPageZero) {
    build(0);
    EXPECT_EQ(pager->totalPages, 0);
    // A remainder by zero pages would be undefined, so the answer has to come before any division.
    for (int page : {-3, 0, 4}) EXPECT_EQ(pager->GetRelativePage(page), 0);
    drag(-0.1f, 6);
    EXPECT_FALSE(pager->isScrolling);
}

struct Gesture {
    const char* what;
    float share;
    int frames;
    int expectedPage;  // from page 2
};

class Gestures : public Pager, public ::testing::WithParamInterface<Gesture> {};

TEST_P(Gestures, AQuickSwipeTurnsOnePageAnythingElseReAlignsToTheNearest) {
    build(5);
    startOn(2);
    drag(GetParam().share, GetParam().frames);
    frames(60);
    EXPECT_FALSE(pager->isScrolling);
    EXPECT_EQ(pager->currentPage, GetParam().expectedPage);
    EXPECT_NEAR(pageAt(), GetParam().expectedPage, 0.02f);
    // back() on an empty vector is undefined, hence the assertion that stops the test.
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), GetParam().expectedPage);
}

// A tenth of the screen is 192 pixels or 0.13 of a page, a half is 960 pixels or 0.67. From page 2
// the long drag to the left ends at 2.67, nearest to 3, and the one to the right at 1.33, nearest
// to 1. Six moves take about 0.1 s, 18 about 0.3 s.
INSTANTIATE_TEST_SUITE_P(
    Drags, Gestures,
    ::testing::Values(Gesture{"QuickTenthLeftTurnsToTheNext", -0.1f, 6, 3},
                      Gesture{"QuickTenthRightTurnsBack", 0.1f, 6, 1},
                      Gesture{"SlowTenthStays", -0.1f, 18, 2},
                      Gesture{"QuickHalfIsTooLongAndGoesToTheNearest", -0.5f, 6, 3},
                      Gesture{"SlowHalfGoesToTheNearest", 0.5f, 18, 1},
                      Gesture{"TooShortToBeASwipe", -0.02f, 3, 2}),
    [](const auto& info) { return std::string(info.param.what); });

// Just under the long end a quick swipe passes half a page; it still turns one page only.
TEST_F(Pager, AQuickSwipePastHalfAPageStillTurnsOnlyOne) {
    build(5);
    startOn(1);
    // This is 749 pixels or 0.52 of a page, so the view stands at 1.52, already nearest to page 2.
    // Turning a page on from there would give 3; the turn has to count from the page where the
    // drag began.
    drag(-0.39f, 6);
    frames(60);
    EXPECT_EQ(pager->currentPage, 2);
}

TEST_F(Pager, MovesStopAtTheFirstAndTheLastPage) {
    build(5);
    startOn(4);
    pager->MoveRight();
    frames(70);
    EXPECT_EQ(pager->currentPage, 4);
    // A move with nowhere to go still completes and reports its page, once.
    EXPECT_EQ(reported, std::vector<int>{4});
    EXPECT_NEAR(pageAt(), 4, 0.02f);
    startOn(0);
    pager->MoveLeft();
    frames(70);
    EXPECT_EQ(pager->currentPage, 0);
    EXPECT_NEAR(pageAt(), 0, 0.02f);
}

TEST_F(Pager, AMoveThatNeverArrivesEndsAfterASecondAndLaterDragsAreHeard) {
    build(5);
    startOn(1);
    // A distance is never negative, so no position counts as arrived and time alone can end the
    // move.
    pager->movementTreshold = -1;  // an arrival it can never reach
    pager->MoveRight();
    frames(30);
    EXPECT_TRUE(pager->isScrolling);
    // Together with the 30 before, this is 62 frames, just past one second.
    frames(32);
    EXPECT_FALSE(pager->isScrolling) << "ended after a second at most";
    EXPECT_EQ(reported, std::vector<int>{2});
    // Restored so that the move after the drag can arrive in the normal way.
    pager->movementTreshold = 0.002f;
    drag(-0.1f, 6);
    frames(60);
    EXPECT_EQ(pager->currentPage, 3) << "the drag was heard";
}

TEST_F(Pager, OnePageNeitherDividesByZeroNorMoves) {
    build(1);
    EXPECT_EQ(pager->step, 0.0f);
    drag(-0.1f, 6);
    frames(30);
    drag(0.5f, 18);
    frames(30);
    EXPECT_EQ(pager->currentPage, 0);
    EXPECT_FALSE(pager->isScrolling);
    // The raw position is compared, because pageAt() would divide by a step of 0.
    EXPECT_EQ(view->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(Pager, APageShownBySomeoneElseIsTakenUpWhenIdle) {
    build(5);
    int shown = 3;
    pager->shownPage = [&] { return shown; };
    frames(1);
    EXPECT_EQ(pager->currentPage, 3);
    EXPECT_NEAR(pageAt(), 3, 0.01f);
    drag(-0.1f, 6);
    frames(60);
    // `shown` still says 3, so the report, not currentPage, proves that the drag turned the page.
    EXPECT_EQ(reported.back(), 4);
}

} // namespace
} // namespace ta::testing
