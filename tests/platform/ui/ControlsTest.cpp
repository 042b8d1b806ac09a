// Sliders, scroll bars and scroll views: clamping, fills, dragging, inertia.
#include "UiTestScene.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace ta::testing {
namespace {

// One slider range, the value put in and the value that must come out.
struct ClampCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

class SliderClamping : public UiScene, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClamping, KeepsTheValueInRange) {
    GameObject* o = image("Health", {500, 500}, {200, 20});
    Slider* slider = o->addComponent<Slider>();
    const ClampCase& c = GetParam();
    // The maximum goes first: for the range 10 to 20, setting the minimum first could put it above
    // the maximum the slider still has.
    slider->setMaxValue(c.max);
    slider->setMinValue(c.min);
    slider->setWholeNumbers(c.whole);
    slider->setValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// The cases cover a value above, below and inside the range, NaN, which must give 0, rounding of
// 14.6 to 15, and a range of zero width, where 9 can only become 5.
INSTANTIATE_TEST_SUITE_P(Values, SliderClamping,
                         ::testing::Values(ClampCase{0, 150, false, 200, 150}, ClampCase{0, 150, false, -20, 0},
                                           ClampCase{0, 150, false, 75.5f, 75.5f}, ClampCase{0, 1, false, NAN, 0},
                                           ClampCase{10, 20, true, 14.6f, 15}, ClampCase{5, 5, false, 9, 5}));

// Setting 50 twice is heard once, and 500 is heard as the clamped 200. The silent change to 100
// adds no entry but must still move the fill.
TEST_F(UiScene, SliderFillFollowsTheValueAndListenersHearChangesOnly) {
    GameObject* o = image("Health", {500, 500}, {200, 20});
    // The fill has no size of its own, so its width comes from its anchors alone: at 100 of 200 it
    // covers half of the 200 wide slider, 100 units.
    GameObject* fill = image("Fill", {0, 0}, {0, 0}, &o->transform());
    Slider* slider = o->addComponent<Slider>();
    slider->setFillRect(fill->getComponent<RectTransform>());
    slider->setMaxValue(200);
    std::vector<float> heard;
    slider->onValueChanged().addListener([&](float v) { heard.push_back(v); });
    slider->setValue(50);
    slider->setValue(50);
    slider->setValue(500);
    EXPECT_EQ(heard, (std::vector<float>{50, 200}));
    slider->setValueWithoutNotify(100);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(fill->getComponent<RectTransform>()->anchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(fill->getComponent<RectTransform>()->screenRect().width(), 100.0f);
    slider->setMaxValue(80);  // shrinking the range pulls the value down with it
    EXPECT_FLOAT_EQ(slider->value(), 80);
    // The change forced by the smaller range is reported to listeners like any other.
    EXPECT_FLOAT_EQ(heard.back(), 80);
}

TEST_F(UiScene, DraggingASliderSetsItsValueWhenInteractable) {
    GameObject* o = image("Volume", {500, 500}, {200, 20});
    Slider* slider = o->addComponent<Slider>();
    // The slider is 200 wide around x = 500 and so starts at 400. A press at 450 is 50 / 200 =
    // 0.25 of the way.
    pointer(PointerPhase::Down, {450, 500});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    pointer(PointerPhase::Move, {900, 500});  // past the end: clamped
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    pointer(PointerPhase::Up, {900, 500});
    frame();
    slider->setInteractable(false);
    // This tap at the middle would set 0.5 if the slider still took input.
    tap({500, 500});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(UiScene, ScrollbarClampsAndSnapsToSteps) {
    GameObject* o = image("Bar", {500, 500}, {300, 20});
    Scrollbar* bar = o->addComponent<Scrollbar>();
    bar->setValue(1.7f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // Five steps give the positions 0, 0.25, 0.5, 0.75 and 1, and 0.3 is nearest to 0.25.
    bar->setNumberOfSteps(5);
    bar->setValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

// A 600 wide view over content 1800 wide: 1200 of it hidden.
class ScrollViewTest : public UiScene {
protected:
    ScrollViewTest() {
        view = image("View", {960, 540}, {600, 200});
        scroll = view->addComponent<ScrollRect>();
        scroll->setVertical(false);
        GameObject* c = engine.createObject("Content", &view->transform());
        content = c->addComponent<RectTransform>();
        // Anchor and pivot both sit at the left edge, so an anchored x of 0 lines up the left
        // edges of view and content, and -1200 the right edges. The tests below read the scroll
        // offset straight from this x.
        content->setAnchors({0, 0.5f}, {0, 0.5f});
        content->setPivot({0, 0.5f});
        content->setSizeDelta({1800, 200});
        content->setAnchoredPosition({0, 0});
        scroll->setContent(content);
    }
    // Drags from the view's centre by dx in two halves, with a frame after each event so that
    // every phase is handled separately and the content moves over several frames before the
    // release.
    void drag(float dx) {
        pointer(PointerPhase::Down, {960, 540});
        frame();
        pointer(PointerPhase::Move, {960 + dx / 2, 540});
        frame();
        pointer(PointerPhase::Move, {960 + dx, 540});
        frame();
        pointer(PointerPhase::Up, {960 + dx, 540});
        frame();
    }
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, NormalizedPositionMapsTheHiddenPart) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    // Half of the hidden 1200 is 600, and scrolling right moves the content left, hence -600.
    scroll->setHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -600.0f);
    scroll->setHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->screenRect().max().x, view->getComponent<RectTransform>()->screenRect().max().x);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, ScrollbarAndViewMoveEachOther) {
    GameObject* b = image("Bar", {960, 400}, {600, 20});
    Scrollbar* bar = b->addComponent<Scrollbar>();
    scroll->setHorizontalScrollbar(bar);
    // The handle shows the visible share, 600 / 1800.
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-5f);
    // A bar value of 0.25 scrolls 0.25 * 1200 = 300. The reverse direction is checked next,
    // through the view's own position.
    bar->setValue(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300.0f);
    scroll->setHorizontalNormalizedPosition(0.75f);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
}

TEST_F(ScrollViewTest, InertiaCarriesReleasedContentUnlessSwitchedOff) {
    // Without bounds nothing pulls the content back, so all movement after the release comes from
    // inertia.
    scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
    drag(-200);
    const float released = content->anchoredPosition().x;
    EXPECT_LT(scroll->velocity().x, 0.0f);
    engine.runFor(0.5);
    const float coasted = content->anchoredPosition().x;
    EXPECT_LT(coasted, released);
    const float speedAfterHalfASecond = scroll->velocity().x;
    engine.runFor(0.5);
    // The velocity is negative, so a greater value means a lower speed.
    EXPECT_GT(scroll->velocity().x, speedAfterHalfASecond);  // slowing down

    scroll->setInertia(false);
    // The leftover velocity is read only after a frame has run with inertia off.
    frame();
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    const float stopped = content->anchoredPosition().x;
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, stopped);
}

TEST_F(ScrollViewTest, ElasticViewPullsOverscrolledContentBack) {
    // With inertia off, the return to 0 can only come from the elastic pull. No movement type is
    // set, so this also checks that the default one is elastic.
    scroll->setInertia(false);
    drag(300);  // past the left end
    EXPECT_GT(content->anchoredPosition().x, 0.0f);
    EXPECT_LT(content->anchoredPosition().x, 300.0f);  // held back while dragging
    engine.runFor(1.0);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, ClampedViewNeverLeavesItsBounds) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    // The drag asks for 800 more than the 1200 there is to scroll. Inertia is left as it was, so
    // the later check also shows that no coasting carries the content past the end.
    drag(-2000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1200.0f);
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1200.0f);
}

} // namespace
} // namespace ta::testing
