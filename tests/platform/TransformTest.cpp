// Transforms: world and local values, reparenting, lookups.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Engine.h"

namespace ta {
namespace {

// Compares each component with a tolerance of 1e-4, because values that went through rotations
// seldom come out as exact whole numbers.
void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                          << b.y << "," << b.z;
}

TEST(Transform, PositiveYawTurnsForwardTowardsRight) {
    Engine engine;
    Transform& t = engine.createObject("t")->transform();
    // A yaw of 90 degrees carries forward from +Z to +X. The angles must also read back as they
    // were set.
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});
    expectNear(t.eulerAngles(), {0, 90, 0});
    t.lookAt({0, 0, -5});
    expectNear(t.forward(), {0, 0, -1});
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalValues) {
    Engine engine;
    Transform& parent = engine.createObject("p")->transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    Transform& a = engine.createObject("a")->transform();
    a.setPosition({10, 0, 5});
    a.setParent(&parent, true);
    expectNear(a.position(), {10, 0, 5});
    // The parent's yaw turns its local +X to world -Z, so the world offset of (0, 0, 5) from the
    // parent reads as (-5, 0, 0) in its space.
    expectNear(a.localPosition(), {-5, 0, 0});
    Transform& b = engine.createObject("b")->transform();
    b.setLocalPosition({0, 0, 1});
    b.setParent(&parent, false);
    expectNear(b.localPosition(), {0, 0, 1});
    // Here the local values stay, so local +Z becomes world +X and the object lands at 10 + 1 =
    // 11.
    expectNear(b.position(), {11, 0, 0});
    // Without a second argument the world pose is kept, as with true.
    a.setParent(nullptr);
    expectNear(a.position(), {10, 0, 5});
}

TEST(Transform, ParentCannotBecomeItsOwnDescendant) {
    Engine engine;
    Transform& a = engine.createObject("a")->transform();
    Transform& b = engine.createObject("b", &a)->transform();
    // The call is refused and both links stay as they were. A loop of parents would leave any walk
    // up to the root without an end.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Lookups, PathTagAndChildFindRespectActiveState) {
    Engine engine;
    GameObject* root = engine.createObject("MainGame");
    GameObject* assets = engine.createObject("AssetsNT", &root->transform());
    GameObject* audios = engine.createObject("Audios", &root->transform());
    assets->setTag("Effects");
    EXPECT_EQ(engine.find("MainGame/AssetsNT"), assets);
    EXPECT_EQ(engine.findWithTag("Effects"), assets);
    audios->setActive(false);
    EXPECT_EQ(root->transform().find("Audios"), &audios->transform());  // inactive ones included
    EXPECT_EQ(engine.find("MainGame/Audios"), nullptr);                 // path: active only
    assets->setActive(false);
    EXPECT_EQ(engine.findWithTag("Effects"), nullptr);
    EXPECT_EQ(engine.find("MainGame/Nothing"), nullptr);
    // The root has two children, so index 5 is out of range and gives null.
    EXPECT_EQ(root->transform().child(5), nullptr);
}

TEST(Lookups, ComponentInChildrenIsSelfFirstThenDepthFirst) {
    struct Marker : Component {
        int id = 0;
    };
    Engine engine;
    GameObject* root = engine.createObject("root");
    GameObject* a = engine.createObject("a", &root->transform());
    GameObject* a1 = engine.createObject("a1", &a->transform());
    GameObject* b = engine.createObject("b", &root->transform());
    a1->addComponent<Marker>()->id = 1;
    b->addComponent<Marker>()->id = 2;
    // a1 is deeper than b but is reached first, because the whole subtree of a is searched before
    // b.
    EXPECT_EQ(root->getComponentInChildren<Marker>()->id, 1);
    // Switching off a hides a1 with it, so the search goes on to b.
    a->setActive(false);
    EXPECT_EQ(root->getComponentInChildren<Marker>()->id, 2);
    // Passing true includes inactive objects, which brings a1 back as the first match.
    EXPECT_EQ(root->getComponentInChildren<Marker>(true)->id, 1);
    root->addComponent<Marker>()->id = 3;
    EXPECT_EQ(root->getComponentInChildren<Marker>()->id, 3);
}

} // namespace
} // namespace ta
