// World points to screen pixels and back, for perspective and orthographic cameras.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace ta {
namespace {

// Also used for z, where it is a distance in world units and not in pixels.
constexpr float kPixel = 1e-2f;

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kPixel);
    EXPECT_NEAR(actual.y, expected.y, kPixel);
    EXPECT_NEAR(actual.z, expected.z, kPixel);
}

class CameraTest : public ::testing::Test {
protected:
    // The expected pixels in the tests below are worked out for this screen size and this field of
    // view, so they must change together.
    CameraTest() {
        engine.service<Screen>().setSize(1280, 720);
        camera = engine.createObject("Camera")->addComponent<Camera>();
        camera->setFieldOfView(60);
    }
    Engine engine;
    Camera* camera = nullptr;
};

// A camera at the origin looking along +Z with a 60 degree vertical field of view.
struct ProjectionCase {
    const char* what;
    glm::vec3 world;
    // x and y are pixels counted from the bottom left corner; z is the distance in front of the
    // camera.
    glm::vec3 screen;
};

class PointsInFront : public CameraTest, public ::testing::WithParamInterface<ProjectionCase> {};

// Half of the 60 degree view is 30 degrees, so at distance 10 the visible half height is 10 *
// tan(30) = 5.77. The aspect ratio of 1280 to 720 widens that to 10.26.
const float kHalfHeightAt10 = 10.0f * std::tan(glm::radians(30.0f));
const float kHalfWidthAt10 = kHalfHeightAt10 * 1280.0f / 720.0f;

TEST_P(PointsInFront, LandOnTheScreen) { expectNear(camera->worldToScreenPoint(GetParam().world), GetParam().screen); }

// The last case puts the right edge point of distance 10 at distance 20, where the view is twice
// as wide. It covers half of the 640 pixels right of the centre and lands at 640 + 320 = 960.
INSTANTIATE_TEST_SUITE_P(
    Perspective, PointsInFront,
    ::testing::Values(ProjectionCase{"Centre", {0, 0, 10}, {640, 360, 10}},
                      ProjectionCase{"TopEdge", {0, kHalfHeightAt10, 10}, {640, 720, 10}},
                      ProjectionCase{"RightEdge", {kHalfWidthAt10, 0, 10}, {1280, 360, 10}},  // +X is right
                      ProjectionCase{"BottomLeftCorner", {-kHalfWidthAt10, -kHalfHeightAt10, 10}, {0, 0, 10}},
                      ProjectionCase{"FartherIsCloserToTheCentre", {kHalfWidthAt10, 0, 20}, {960, 360, 20}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CameraTest, TurnedCameraSeesWhatItLooksAt) {
    camera->transform().setPosition({0, 10, -10});
    camera->transform().lookAt({0, 0, 0});
    // The depth is the straight distance from (0, 10, -10) to the origin, the square root of 100 +
    // 100, about 14.14.
    expectNear(camera->worldToScreenPoint({0, 0, 0}), {640, 360, std::sqrt(200.0f)});
    // Points to the camera's right land right of the centre, whatever its heading.
    camera->transform().setPosition({10, 0, 0});
    camera->transform().lookAt({0, 0, 0});  // now looking along -X: its right is +Z
    EXPECT_GT(camera->worldToScreenPoint({0, 0, 2}).x, 640.0f);
    EXPECT_LT(camera->worldToScreenPoint({20, 0, 0}).z, 0.0f);  // behind it
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight) {
    camera->setOrthographic(true);
    camera->setOrthographicSize(5);
    // With size 5 the view reaches 5 up and 5 * 1280 / 720 = 8.89 to the right, so this point is
    // the top right corner.
    expectNear(camera->worldToScreenPoint({5 * 1280.0f / 720.0f, 5, 3}), {1280, 720, 3});
    expectNear(camera->worldToScreenPoint({0, -5, 40}), {640, 0, 40});  // distance does not shrink it
}

TEST_F(CameraTest, ScreenPointRayPassesThroughTheWorldPointSeenThere) {
    camera->transform().setPosition({3, 8, -12});
    camera->transform().lookAt({0, 0, 0});
    for (bool ortho : {false, true}) {
        camera->setOrthographic(ortho);
        const glm::vec3 target(2, 1, 3);
        const glm::vec3 screen = camera->worldToScreenPoint(target);
        const Ray ray = camera->screenPointToRay(glm::vec2(screen));
        // The length along the ray to the spot nearest the target. If the point there equals the
        // target, the ray passes through it; a positive value puts it ahead of the origin.
        const float along = glm::dot(target - ray.origin, ray.direction);
        SCOPED_TRACE(ortho);
        EXPECT_GT(along, 0.0f);
        expectNear(ray.pointAt(along), target);
        // The z kept from worldToScreenPoint is the depth that lets the pixel be turned back into
        // one world point.
        expectNear(camera->screenToWorldPoint(screen), target);
    }
}

TEST_F(CameraTest, BadSettingsAreRefused) {
    // Each call is refused whole and the earlier value stays: 60 from the fixture, and 5 as the
    // orthographic size, which the fixture never sets.
    camera->setFieldOfView(0);
    camera->setFieldOfView(200);
    camera->setOrthographicSize(-1);
    // The near plane would lie beyond the far one, so neither value is taken.
    camera->setClipPlanes(5, 1);
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_LT(camera->nearClip(), camera->farClip());
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOne) {
    Camera* tagged = engine.createObject("Main")->addComponent<Camera>();
    tagged->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // An inactive camera is passed over even with the tag, so the untagged one from the fixture
    // takes its place.
    tagged->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), camera);
}

} // namespace
} // namespace ta
