// The shapes the UI pass cuts images into: straight and radial fills, kept aspect.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/window/UiPass.h"

namespace ta {
namespace {

// Checks the pure geometry behind filled and aspect-keeping images, without a window or OpenGL.
// Radial fills come back as a flat list of triangles, three corners each, and are judged by their
// summed area and by where their corners lie. Straight fills and kept aspect come back as
// rectangles. Areas are summed without sign, so the winding of the triangles does not matter here.
float fanArea(const std::vector<glm::vec2>& corners) {
    float area = 0;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const glm::vec2 a = corners[i + 1] - corners[i], b = corners[i + 2] - corners[i];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

TEST(UiGeometry, RadialFillCoversItsShareOfTheRectangle) {
    const Rect rect{{10.0f, 20.0f}, {80.0f, 40.0f}};  // not square: the corners are not at 45 degrees
    // Quarter turns of a rectangle cut through its centre halve it exactly; other shares are
    // checked at the corners.
    const float cornerShare = std::atan2(80.0f, 40.0f) / (2.0f * 3.14159265f);
    struct Case {
        float amount;
        float expectedArea;
    };
    // The whole is 80 * 40 = 3200, and amounts above 1 stop there. At cornerShare, about 0.176 of
    // a turn, the sweep ends in the top right corner and covers one triangle: 40 * 20 / 2 = 400.
    const Case cases[] = {{0.0f, 0.0f},   {0.25f, 800.0f}, {0.5f, 1600.0f}, {0.75f, 2400.0f},
                          {1.0f, 3200.0f}, {1.5f, 3200.0f}, {cornerShare, 800.0f * 0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(fanArea(UiPass::radialFan(rect, c.amount)), c.expectedArea, 0.5f) << c.amount;
}

TEST(UiGeometry, RadialFillSweepsClockwiseFromTheTop) {
    const Rect rect{{0.0f, 0.0f}, {100.0f, 100.0f}};
    const auto fan = UiPass::radialFan(rect, 0.25f);
    ASSERT_FALSE(fan.empty());
    for (const glm::vec2& p : fan) {
        EXPECT_GE(p.x, 50.0f - 1e-3f);  // the top right quarter only
        EXPECT_GE(p.y, 50.0f - 1e-3f);
    }
}

TEST(UiGeometry, StraightFillsShowTheirShareFromTheirOrigin) {
    Engine engine;
    GameObject* o = engine.createObject("Bar");
    Image* image = o->addComponent<Image>();
    const Rect rect{{0.0f, 0.0f}, {200.0f, 50.0f}};
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect shown, uv;
    };
    // Origin 0 is left or bottom, 1 is right or top. A quarter of 200 is 50, so from the right the
    // strip starts at 150. The uv rectangle is cut by the same share, so the picture is cropped
    // and not squeezed.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {{0, 0}, {50, 50}}, {{0, 0}, {0.25f, 1}}},
        {Image::FillMethod::Horizontal, 1, {{150, 0}, {50, 50}}, {{0.75f, 0}, {0.25f, 1}}},
        {Image::FillMethod::Vertical, 0, {{0, 0}, {200, 12.5f}}, {{0, 0}, {1, 0.25f}}},
        {Image::FillMethod::Vertical, 1, {{0, 37.5f}, {200, 12.5f}}, {{0, 0.75f}, {1, 0.25f}}},
    };
    image->setType(Image::Type::Filled);
    image->setFillAmount(0.25f);
    for (const Case& c : cases) {
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        Rect shown, uv;
        UiPass::straightFill(*image, rect, shown, uv);
        EXPECT_EQ(shown, c.shown) << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_EQ(uv, c.uv) << static_cast<int>(c.method) << " origin " << c.origin;
    }
    // Method, origin and the amount of 0.25 are still set from the loop, yet the full rectangle
    // must come back.
    image->setType(Image::Type::Simple);  // the fill amount means nothing to a simple image
    Rect shown, uv;
    UiPass::straightFill(*image, rect, shown, uv);
    EXPECT_EQ(shown, rect);
}

TEST(UiGeometry, KeptAspectFitsInsideAndCentres) {
    const Rect wide{{0.0f, 0.0f}, {200.0f, 100.0f}};
    // The smaller scale wins: min(200 / 50, 100 / 50) = 2 gives 100 by 100, centred at x = (200 -
    // 100) / 2 = 50.
    EXPECT_EQ(UiPass::fitAspect(wide, {50.0f, 50.0f}), (Rect{{50.0f, 0.0f}, {100.0f, 100.0f}}));
    // Here the width limits: min(0.5, 1) gives 200 by 50, with 25 left free above and below.
    EXPECT_EQ(UiPass::fitAspect(wide, {400.0f, 100.0f}), (Rect{{0.0f, 25.0f}, {200.0f, 50.0f}}));
    // A size with a zero side has no aspect to keep, so the rectangle is returned as it was.
    EXPECT_EQ(UiPass::fitAspect(wide, {0.0f, 10.0f}), wide);
}

} // namespace
} // namespace ta
