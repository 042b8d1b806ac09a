// Canvas scaling, rectangles and their screen points, the grid layout.
#include <cmath>

#include "UiTestScene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/OrientedPosition.h"
#include "platform/ui/SpriteRegistry.h"

namespace ta::testing {
namespace {

// Allowed error on each axis, in pixels or canvas units. Expected values written by hand must be
// at least this exact: 3413.333 for 3413.3333 passes.
constexpr float kPixel = 1e-3f;

// A failure here is reported at these lines and not at the caller's, so the loops over screen
// shapes and grid cells name their current step with SCOPED_TRACE.
void expectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kPixel);
    EXPECT_NEAR(actual.y, expected.y, kPixel);
}

// Shared by both ways of scaling. The factor is screen pixels per canvas unit, so a screen of 1280
// x 720 pixels at 2/3 holds 1920 x 1080 units.
struct ScaleCase {
    glm::vec2 screen;
    float factor;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

// The factor is the square root of the width ratio times the height ratio. For 3840 x 1080 that is
// the root of 2 times 1, about 1.414; for 960 x 2160 it is the root of 0.5 times 2, which is 1.
TEST_P(CanvasScale, MatchesWidthAndHeightHalfAndHalf) {
    EXPECT_NEAR(Canvas::scaleFactorFor(GetParam().screen, Canvas::kReferenceResolution), GetParam().factor, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{{1920, 1080}, 1.0f}, ScaleCase{{1280, 720}, 2.0f / 3.0f},
                                           ScaleCase{{3840, 1080}, std::sqrt(2.0f)},  // twice as wide only
                                           ScaleCase{{1920, 2160}, std::sqrt(2.0f)},  // twice as tall only
                                           ScaleCase{{960, 2160}, 1.0f}));            // the two cancel out

class CanvasExpand : public ::testing::TestWithParam<ScaleCase> {};

// The whole reference fits: the canvas is at least 1920 x 1080 units on every shape.
TEST_P(CanvasExpand, FitsTheWholeReferenceOnTheScreen) {
    // The smaller of the two ratios wins. For 800 x 480 they are 0.417 by width and 0.444 by
    // height, so width decides; for 3840 x 1080 they are 2 and 1, so height does.
    const float factor = Canvas::expandFactorFor(GetParam().screen, Canvas::kReferenceResolution);
    EXPECT_NEAR(factor, GetParam().factor, 1e-5f);
    // Dividing by the factor gives the canvas size: 800 x 480 over 0.417 is 1920 x 1152, so the
    // spare room goes to the height. The small term added below only absorbs rounding.
    const glm::vec2 units = GetParam().screen / factor;
    EXPECT_GE(units.x + 1e-3f, Canvas::kReferenceResolution.x);
    EXPECT_GE(units.y + 1e-3f, Canvas::kReferenceResolution.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasExpand,
                         ::testing::Values(ScaleCase{{1920, 1080}, 1.0f}, ScaleCase{{1280, 720}, 2.0f / 3.0f},
                                           ScaleCase{{800, 480}, 800.0f / 1920.0f},   // wider than tall: width
                                           ScaleCase{{480, 800}, 0.25f},              // portrait: width
                                           ScaleCase{{720, 1280}, 0.375f},
                                           ScaleCase{{3840, 1080}, 1.0f}));           // very wide: height

// Reference points of a 1920 x 1080 layout placed on a 1280 x 720 screen.
struct PlacementCase {
    const char* what;
    glm::vec2 anchor;
    // Offset from the anchor in canvas units, while the screen point is in pixels. At 2/3 pixel
    // per unit, TopRight's offset of -192, -108 becomes -128, -72, and 1280 x 720 less that is
    // 1152, 648.
    glm::vec2 anchoredPosition;
    glm::vec2 screenPoint;
};

class ReferencePoints : public UiScene, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ReferencePoints, LandOnTheScaledScreen) {
    engine.service<Screen>().setSize(1280, 720);
    // The canvas takes the new screen size in a frame, so this has to run before the element is
    // placed and measured.
    frame();
    GameObject* o = engine.createObject("Element", &canvas->transform());
    RectTransform* rt = o->addComponent<RectTransform>();
    rt->setAnchors(GetParam().anchor, GetParam().anchor);
    rt->setAnchoredPosition(GetParam().anchoredPosition);
    expectNear(glm::vec2(o->transform().position()), GetParam().screenPoint);
    // Local zero is the element's pivot, so this conversion must agree with the transform's own
    // position.
    expectNear(rt->localPointToScreenPoint({0, 0}), GetParam().screenPoint);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, ReferencePoints,
    ::testing::Values(PlacementCase{"BottomLeft", {0, 0}, {150, 300}, {100, 200}},
                      PlacementCase{"Centre", {0.5f, 0.5f}, {0, 0}, {640, 360}},
                      PlacementCase{"TopRight", {1, 1}, {-192, -108}, {1152, 648}},
                      PlacementCase{"BottomCentre", {0.5f, 0}, {-960, 1080}, {0, 720}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(UiScene, StretchedElementCoversTheScreenAndFollowsResizes) {
    GameObject* o = engine.createObject("Panel", &canvas->transform());
    RectTransform* rt = o->addComponent<RectTransform>();
    rt->setAnchors({0, 0}, {1, 1});
    // With anchors on opposite corners the size is a difference from the parent's, so zero means
    // exactly as large as the canvas.
    rt->setSizeDelta({0, 0});
    GameObject* corner = engine.createObject("Corner", &o->transform());
    RectTransform* c = corner->addComponent<RectTransform>();
    c->setAnchors({1, 1}, {1, 1});
    c->setAnchoredPosition({-60, -30});
    EXPECT_EQ(rt->screenRect(), (Rect{{0, 0}, {1920, 1080}}));
    engine.service<Screen>().setSize(1280, 720);
    frame();
    EXPECT_EQ(rt->screenRect(), (Rect{{0, 0}, {1280, 720}}));
    // The offset stays the same in canvas units while its size in pixels shrinks: 60 x 2/3 is 40
    // and 30 x 2/3 is 20, as the next line expects.
    expectNear(c->anchoredPosition(), {-60, -30});
    expectNear(glm::vec2(corner->transform().position()), {1280 - 40, 720 - 20});
}

// An expanding canvas turned from landscape to portrait and back: the corner stays in the corner
// and the canvas keeps the whole reference in view.
TEST_F(UiScene, ExpandingCanvasKeepsCornersThroughTurnsOfTheWindow) {
    canvas->setScaleMode(Canvas::ScaleMode::Expand);
    GameObject* corner = engine.createObject("Corner", &canvas->transform());
    RectTransform* c = corner->addComponent<RectTransform>();
    c->setAnchors({1, 1}, {1, 1});
    c->setAnchoredPosition({-200, -100});
    struct Turn {
        int width, height;
        glm::vec2 canvasUnits, cornerPixel;
    };
    // At 480 x 800 the factor is 480 / 1920 = 0.25, so the canvas is 1920 x 3200 units and the
    // corner's offset of 200, 100 is 50, 25 pixels, which puts it at 430, 775. One canvas goes
    // through all the turns, so an error kept from one turn would show in the next.
    for (const Turn& turn : {Turn{480, 800, {1920, 3200}, {430, 775}}, Turn{1280, 720, {1920, 1080}, {1280 - 400.0f / 3, 720 - 200.0f / 3}},
                             Turn{720, 1280, {1920, 3413.333f}, {645, 1242.5f}}}) {
        SCOPED_TRACE(std::to_string(turn.width) + "x" + std::to_string(turn.height));
        engine.service<Screen>().setSize(turn.width, turn.height);
        frame();
        expectNear(canvas->rectTransform().rect().size, turn.canvasUnits);
        expectNear(glm::vec2(corner->transform().position()), turn.cornerPixel);
    }
}

// A portrait reference takes over only while the screen is taller than wide.
TEST_F(UiScene, PortraitReferenceLaysOutTallScreensOnly) {
    canvas->setScaleMode(Canvas::ScaleMode::Expand);
    canvas->setPortraitReference({1080, 1080});
    struct Shape {
        int width, height;
        glm::vec2 canvasUnits;
    };
    // With the portrait reference, 480 x 800 takes the smaller of 480 / 1080 and 800 / 1080, about
    // 0.444, which gives 1080 x 1800 units. The square 800 x 800 is not taller than wide, so it
    // keeps the 1920 x 1080 reference and becomes 1920 x 1920.
    for (const Shape& shape : {Shape{480, 800, {1080, 1800}}, Shape{1280, 720, {1920, 1080}}, Shape{720, 1280, {1080, 1920}},
                               Shape{800, 800, {1920, 1920}}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine.service<Screen>().setSize(shape.width, shape.height);
        frame();
        expectNear(canvas->rectTransform().rect().size, shape.canvasUnits);
    }
    canvas->setPortraitReference({0, 1080});  // refused: the last good one stays
    // Must stop the test on failure, because the next line reads the optional's value.
    ASSERT_TRUE(canvas->portraitReference().has_value());
    EXPECT_EQ(*canvas->portraitReference(), glm::vec2(1080, 1080));
}

// An element reflowed for portrait screens: placed at each turn of the window, left alone between.
TEST_F(UiScene, OrientedPositionFollowsTheTurnsOfTheScreen) {
    GameObject* o = engine.createObject("Column", &canvas->transform());
    RectTransform* rt = o->addComponent<RectTransform>();
    // The first position is for landscape and the second for portrait.
    o->addComponent<OrientedPosition>()->setPositions({600, 0}, {0, -400});
    expectNear(rt->anchoredPosition(), {600, 0});  // at once
    frame();
    expectNear(rt->anchoredPosition(), {600, 0});
    engine.service<Screen>().setSize(480, 800);
    frame();
    expectNear(rt->anchoredPosition(), {0, -400});
    // The next frame brings no turn, so the component must leave this position alone; only the
    // turn after it may overwrite it.
    rt->setAnchoredPosition({5, 5});  // moved by its screen's own code
    frame();
    expectNear(rt->anchoredPosition(), {5, 5});
    engine.service<Screen>().setSize(1280, 720);
    frame();
    expectNear(rt->anchoredPosition(), {600, 0});
    o->setActive(false);
    engine.service<Screen>().setSize(720, 1280);  // turned while hidden
    // No frame runs before the check, so the position has to be brought up to date by the
    // activation itself.
    o->setActive(true);
    expectNear(rt->anchoredPosition(), {0, -400});
}

TEST_F(UiScene, ResizingAParentKeepsItsChildrenOnTheirAnchors) {
    GameObject* bar = image("Bar", {500, 500}, {200, 40});
    GameObject* end = engine.createObject("End", &bar->transform());
    RectTransform* e = end->addComponent<RectTransform>();
    // Both anchors sit in the middle of the bar's right edge, so the child's position shows where
    // that edge is: 500 + 400 / 2 = 700 once the bar is widened. No frame runs in between, so
    // children must follow at once.
    e->setAnchors({1, 0.5f}, {1, 0.5f});
    e->setAnchoredPosition({0, 0});
    bar->getComponent<RectTransform>()->setSizeDelta({400, 40});
    expectNear(glm::vec2(end->transform().position()), {700, 500});  // the bar grew both ways from its pivot
    // The bar's position stays at 500 but now marks its left edge, so the right edge is at 500 +
    // 400 = 900.
    bar->getComponent<RectTransform>()->setPivot({0, 0.5f});
    expectNear(glm::vec2(end->transform().position()), {900, 500});  // now it grows from its left edge
}

TEST_F(UiScene, ScreenPointsRoundTripThroughRotatedScaledElements) {
    GameObject* o = image("Dial", {800, 400}, {100, 50});
    o->transform().setLocalEulerAngles({0, 0, 90});
    o->transform().setLocalScale({2, 2, 1});
    RectTransform* rt = o->getComponent<RectTransform>();
    for (const glm::vec2 local : {glm::vec2(0, 0), glm::vec2(40, -20), glm::vec2(-50, 25)}) {
        const glm::vec2 screen = rt->localPointToScreenPoint(local);
        glm::vec2 back;
        // Stops the test on failure, since the point it should have filled in would mean nothing.
        ASSERT_TRUE(rt->screenPointToLocalPoint(screen, back));
        expectNear(back, local);
    }
    // Turned a quarter, the 100 x 50 rectangle at scale 2 stands 100 wide and 200 tall.
    const Rect r = rt->screenRect();
    expectNear(r.size, {100, 200});
    // The turned rectangle covers x 750 to 850 and y 300 to 500. This point would be outside it
    // without the turn, and the next one, at x 890, would be inside, so a test that ignored
    // rotation fails on both.
    EXPECT_TRUE(rt->containsScreenPoint({840, 490}));
    EXPECT_FALSE(rt->containsScreenPoint({890, 400}));
    EXPECT_FALSE(rt->containsScreenPoint({800, 510}));
    // A scale of zero squeezes the whole element into one point, so there is no way back to a
    // local point and the conversion has to report failure.
    o->transform().setLocalScale({0, 0, 0});
    glm::vec2 ignored;
    EXPECT_FALSE(rt->screenPointToLocalPoint({800, 400}, ignored));
}

TEST_F(UiScene, NativeSizeComesFromTheSpriteRegistry) {
    SpriteRegistry& sprites = engine.service<SpriteRegistry>();
    sprites.add("coin", {48, 32});
    GameObject* o = image("Coin", {100, 100}, {10, 10});
    Image* img = o->getComponent<Image>();
    img->setSprite("coin");
    img->setNativeSize();
    EXPECT_EQ(o->getComponent<RectTransform>()->size(), glm::vec2(48, 32));
    img->setSprite("no such picture");
    EXPECT_EQ(img->sprite(), sprites.missing());
    // The sprite is still returned, only without pixels, so the caller can use the pointer.
    EXPECT_EQ(sprites.add("bad", {2, 2}, std::vector<std::uint8_t>(3))->pixels().size(), 0u);  // wrong length dropped
}

TEST_F(UiScene, TwoColumnGridPlacesItsChildrenRowByRow) {
    GameObject* gridObject = image("Grid", {960, 540}, {400, 400});
    GridLayoutGroup* grid = gridObject->addComponent<GridLayoutGroup>();
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(2);
    grid->setCellSize({100, 50});
    grid->setSpacing({10, 5});
    // The first value is the left padding and the third the top one, as the corner of the first
    // cell shows: 4 to the right and 6 down.
    grid->setPadding({4, 0, 6, 0});
    std::vector<GameObject*> items;
    // The items start at 1 x 1, so the 100 x 50 measured later can only come from the grid's cell
    // size.
    for (int i = 0; i < 5; ++i) items.push_back(image("Item" + std::to_string(i), {0, 0}, {1, 1}, &gridObject->transform()));
    items[1]->setActive(false);  // skipped: the others close up
    items[3]->getComponent<RectTransform>()->setPivot({0, 0});  // a pivot of its own changes nothing
    frame();
    const Rect gridRect = gridObject->getComponent<RectTransform>()->screenRect();
    // Screen y grows upwards, so rows further down have more negative offsets from this corner.
    const glm::vec2 topLeft(gridRect.min.x, gridRect.max().y);
    // A column step is 100 + 10, so the second cell starts at 4 + 110 = 114; a row step is 50 + 5,
    // so the second row starts at -6 - 55 = -61. Item 2 takes the cell that the hidden item 1
    // left.
    const std::vector<std::pair<int, glm::vec2>> expected{
        {0, {4, -6}}, {2, {114, -6}}, {3, {4, -61}}, {4, {114, -61}}};  // each cell's top left corner
    for (const auto& [index, corner] : expected) {
        const Rect r = items[static_cast<size_t>(index)]->getComponent<RectTransform>()->screenRect();
        SCOPED_TRACE(index);
        expectNear(glm::vec2(r.min.x, r.max().y) - topLeft, corner);
        expectNear(r.size, {100, 50});
    }
    EXPECT_EQ(grid->gridShape(4), glm::ivec2(2, 2));
    // The width is 4 + 100 + 10 + 100 = 214 and the height 6 + 50 + 5 + 50 = 111, with spacing
    // between the cells only.
    EXPECT_EQ(grid->preferredSize(4), glm::vec2(214, 111));
    grid->setFitToContents(true);
    // Called directly, so the new size can be checked without running a frame.
    grid->layout();
    EXPECT_EQ(gridObject->getComponent<RectTransform>()->size(), glm::vec2(214, 111));
}

} // namespace
} // namespace ta::testing
