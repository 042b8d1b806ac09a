// The bomber plane: a bomb from its drop point each second, five in all, then nothing.
#include "projectiles/BomberPlane.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/Engine.h"

namespace ta {
namespace {

// Counts bombs by tag while the engine's clock is run forward: the bomb prefab does nothing but
// set this tag, which is the only link between a dropped bomb and the tests. One test checks the
// count against time at several frame lengths, the other compares a single bomb's place, turn and
// parent with the drop point.
constexpr const char* kBombTag = "PlaneBombUnderTest";

struct Plane {
    Engine engine;
    BomberPlane* plane = nullptr;

    Plane() {
        GameObject* root = engine.createObject("BomberPlane");
        root->transform().setPosition({0, 20, 0});
        GameObject* drop = engine.createObject("FileBomb", &root->transform());
        // Offset and tilted from the plane, so a bomb that took the plane's own pose would fail
        // the drop point test.
        drop->transform().setLocalPosition({1, -0.5f, 2});
        drop->transform().setLocalEulerAngles({75, 0, 0});
        plane = root->addComponent<BomberPlane>();
        plane->fileTransform = &drop->transform();
        plane->prefabsBomb = Prefab("Bomb", [](GameObject& bomb) { bomb.setTag(kBombTag); });
    }
    int bombs() const { return static_cast<int>(engine.findObjectsWithTag(kBombTag).size()); }
};

TEST(BomberPlaneTest, DropsOneBombASecondAndFiveInAll) {
    for (double dt : {1.0 / 60.0, 1.0 / 30.0, 0.02, 0.1}) {
        SCOPED_TRACE(dt);
        Plane p;
        struct Step {
            double until;
            int bombs;
        };
        double now = 0;
        for (const Step& s : {Step{0.9, 0}, Step{1.0, 1}, Step{1.9, 1}, Step{2.0, 2}, Step{4.9, 4}, Step{5.0, 5},
                              Step{9.0, 5}}) {
            // Runs only the gap since the last step, so the table holds total times: 0.9 s, then
            // 0.1 s more, reaches 1.0 s and the first bomb.
            p.engine.runFor(s.until - now, dt);
            now = s.until;
            EXPECT_EQ(p.bombs(), s.bombs) << "at " << s.until << " s";
        }
        EXPECT_EQ(p.plane->timesBombDrop, BomberPlane::kBombs);
    }
}

TEST(BomberPlaneTest, BombLeavesFromTheDropPointAtTheSceneRoot) {
    Plane p;
    p.engine.runFor(1.0);
    std::vector<GameObject*> bombs = p.engine.findObjectsWithTag(kBombTag);
    ASSERT_EQ(bombs.size(), 1u);
    Transform& bomb = bombs.front()->transform();
    const Transform& drop = *p.plane->fileTransform;
    EXPECT_EQ(bomb.parent(), nullptr);
    EXPECT_NEAR(glm::distance(bomb.position(), drop.position()), 0.0f, 1e-4f);
    // A quaternion and its negative are the same turn, so a dot product of -1 counts as equal too.
    EXPECT_NEAR(std::abs(glm::dot(bomb.rotation(), drop.rotation())), 1.0f, 1e-4f);
    EXPECT_EQ(p.plane->timeBombDrop, 0.0f);
}

} // namespace
} // namespace ta
