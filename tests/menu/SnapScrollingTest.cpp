// The self-building carousel: its panes in a row, the glide to the nearest pane once released,
// scales by distance, inertia only while dragging, and a single pane.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/SnapScrolling.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

namespace ta::testing {
namespace {

constexpr float kPaneWidth = 400;
// With the width this makes a pitch of 500: pane 2 stands at x = 1000 and pane 3 at 1500. The
// positions and scales expected below rest on that pitch.
constexpr int kGap = 100;

struct SelfBuiltCarousel : UiScene {
    SnapScrolling* carousel = nullptr;
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;

    // Every setting is filled in before the closing frame, because the tests read instPans
    // straight after this call. A second call points the fixture's fields at the new carousel.
    void build(int panes) {
        GameObject* viewport = image("View", {960, 540}, {1200, 400});
        GameObject* c = engine.createObject("Content", &viewport->transform());
        content = c->addComponent<RectTransform>();
        content->setSizeDelta({kPaneWidth, 400});
        view = viewport->addComponent<ScrollRect>();
        view->setContent(content);
        view->setVertical(false);
        view->setMovementType(ScrollRect::MovementType::Unrestricted);
        carousel = c->addComponent<SnapScrolling>();
        carousel->panCount = panes;
        carousel->panOffset = kGap;
        carousel->snapSpeed = 10;
        carousel->scaleOffset = 4;
        carousel->scaleSpeed = 10;
        carousel->scrollRect = view;
        carousel->contentY = 0;
        carousel->panPrefab = Prefab("Pane", [](GameObject& o) { rectTransformOf(o).setSizeDelta({kPaneWidth, 300}); });
        frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    float paneScale(int i) { return carousel->instPans[static_cast<size_t>(i)]->transform().localScale().x; }
};

TEST_F(SelfBuiltCarousel, PanesStandInARowAWidthAndAGapApart) {
    build(4);
    ASSERT_EQ(carousel->instPans.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(i) * (kPaneWidth + kGap);
        EXPECT_FLOAT_EQ(carousel->instPans[static_cast<size_t>(i)]->transform().localPosition().x, x);
        // pansPos holds the content position that centres a pane, hence the opposite sign: pane 2
        // at x = 1000 is centred with the content at -1000.
        EXPECT_FLOAT_EQ(carousel->pansPos[static_cast<size_t>(i)].x, -x);
    }
}

TEST_F(SelfBuiltCarousel, AReleasedContentGlidesToTheNearestPaneWhichGrowsToFullSize) {
    build(5);
    carousel->Scrolling(true);
    EXPECT_TRUE(view->inertia());
    // -1200 is 200 away from pane 2's -1000 and 300 away from pane 3's -1500, so pane 2 must win.
    content->setAnchoredPosition({-1200, 0});
    frames(2);
    carousel->Scrolling(false);
    frames(120);
    EXPECT_EQ(carousel->selectedPanID, 2);
    EXPECT_NEAR(content->anchoredPosition().x, -1000, 1.0f);
    EXPECT_FALSE(view->inertia()) << "slow enough to snap";
    EXPECT_NEAR(paneScale(2), 1.0f, 1e-3f);
    EXPECT_NEAR(paneScale(0), 0.5f, 1e-3f) << "far panes stop at half size";
    // The scale is scaleOffset times the gap over the distance: 4 * 100 / 500 = 0.8 for pane 3.
    // Pane 0, at distance 1000, would get 0.4 and is held at 0.5.
    EXPECT_NEAR(carousel->panScale[3].x, 4.0f * kGap / 500, 1e-3f);
}

TEST_F(SelfBuiltCarousel, AFastReleaseIsLeftToTheView) {
    build(5);
    content->setAnchoredPosition({-1200, 0});
    view->setVelocity({-900, 0});
    // Called directly instead of through a frame, so only the carousel's own step could move the
    // content.
    carousel->fixedUpdate();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1200);
}

TEST_F(SelfBuiltCarousel, OnePaneStaysWholeAndNoneIsNoFault) {
    build(1);
    frames(30);
    EXPECT_EQ(carousel->selectedPanID, 0);
    // A lone pane rests at distance 0, the divisor of the scale, so the result must be kept
    // finite.
    EXPECT_FALSE(std::isnan(paneScale(0)));
    EXPECT_NEAR(paneScale(0), 1.0f, 1e-3f);
    build(0);
    frames(3);
    EXPECT_TRUE(carousel->instPans.empty());
}

} // namespace
} // namespace ta::testing
