// What the arena camera sees at the far ends of the arena, on every screen shape: ground up to
// every edge of the picture (the floor or the land beyond the walls), never sky or the void past
// the land's edge.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/ArenaCatalog.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

struct ScreenShape {
    int width, height;
};

class ArenaFraming : public ::testing::TestWithParam<ScreenShape> {
protected:
    Engine engine;
    void SetUp() override { GeneralScript::restoreInitialValues(); }
    void TearDown() override { GeneralScript::restoreInitialValues(); }
};

// Beyond the floor's corners: where the rig stands when it keeps a tank in a corner in view.
constexpr float kRigReach = (ArenaCatalog::kHalfSize + ArenaCatalog::kWallThickness) * 1.2f;

TEST_P(ArenaFraming, EveryEdgeOfThePictureShowsGroundAtTheArenasCorners) {
    const ScreenShape shape = GetParam();
    engine.service<Screen>().setSize(shape.width, shape.height);
    const glm::vec2 size{static_cast<float>(shape.width), static_cast<float>(shape.height)};
    for (int kind = 0; kind < ArenaCatalog::kArenas; ++kind) {
        SCOPED_TRACE(ArenaCatalog::theme(kind).name);
        GameObject* arena = engine.instantiate(ArenaCatalog::arena(kind));
        Transform* rig = arena->transform().find("CameraRig");
        Transform* map = arena->transform().find("map" + std::to_string(kind + 1));
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(map, nullptr);
        Transform* land = map->find("Surroundings");
        ASSERT_NE(land, nullptr);
        const Camera* camera = rig->gameObject().getComponentInChildren<Camera>();
        ASSERT_NE(camera, nullptr);
        const float landReach = land->lossyScale().x * 0.5f;
        for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            rig->setPosition({corner.x * kRigReach, rig->position().y, corner.y * kRigReach});
            for (float fx : {0.0f, 0.5f, 1.0f})
                for (float fy : {0.0f, 0.5f, 1.0f}) {
                    const Ray ray = camera->screenPointToRay(size * glm::vec2(fx, fy));
                    ASSERT_LT(ray.direction.y, 0.0f) << "sky at (" << fx << ", " << fy << ")";
                    const glm::vec3 ground = ray.pointAt(-ray.origin.y / ray.direction.y);
                    EXPECT_LT(std::max(std::abs(ground.x), std::abs(ground.z)), landReach)
                        << "the picture's point (" << fx << ", " << fy << ") with the rig at (" << corner.x << ", "
                        << corner.y << ") lies past the land at " << ground.x << ", " << ground.z;
                }
        }
        engine.destroy(arena);
        engine.frame(1.0 / 60);
    }
}

std::string shapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(PlayersScreens, ArenaFraming,
                         ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1920, 1080}, ScreenShape{800, 480},
                                           ScreenShape{480, 800}, ScreenShape{720, 1280}, ScreenShape{2400, 1080}),
                         shapeName);

} // namespace
} // namespace ta
