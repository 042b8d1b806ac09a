// Colliders below a scaled root: a tank's root carries scale 6 and its parts are built divided by
// it, so shapes and their offsets must take the whole parent chain's scale, and follow it when
// the root grows.
#include <optional>

#include <gtest/gtest.h>

#include "PhysicsKit.h"
#include "platform/physics/Physics.h"

namespace ta {
namespace {

enum class Shape { Box, Sphere, Capsule };
enum class Holder { BodyRoot, BodyChild, StaticChild };

struct Case {
    const char* name;
    Shape shape;
    Holder holder;
};

const glm::vec3 kRootAt{3, 0, -2};
const glm::quat kRootTurn = eulerToQuat({0, 90, 0});
const glm::vec3 kChildOffset{0.4f, 0.6f, 1.2f};  // world units below an unscaled root
const glm::vec3 kBoxSize{1.6f, 0.9f, 2.2f};
const glm::vec3 kBoxCenter{0, 0.45f, 0.3f};
constexpr float kRadius = 0.5f;
constexpr float kCapsuleHeight = 1.8f;

// The case's collider with world sizes times `grow`, built below a root of scale `rootScale`.
GameObject* build(Engine& engine, const Case& c, float rootScale, float grow) {
    const float below = grow / rootScale;
    GameObject* root = engine.createObject("root");
    root->transform().setPosition(kRootAt);
    root->transform().setRotation(kRootTurn);
    root->transform().setLocalScale(glm::vec3(rootScale));
    if (c.holder != Holder::StaticChild) {
        Rigidbody* body = root->addComponent<Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
    }
    GameObject* holder = root;
    if (c.holder != Holder::BodyRoot) {
        holder = engine.createObject("part", &root->transform());
        holder->transform().setLocalPosition(kChildOffset * below);
    }
    switch (c.shape) {
    case Shape::Box: {
        auto* box = holder->addComponent<BoxCollider>();
        box->setSize(kBoxSize * below);
        box->setCenter(kBoxCenter * below);
        break;
    }
    case Shape::Sphere: holder->addComponent<SphereCollider>()->setRadius(kRadius * below); break;
    case Shape::Capsule: {
        auto* capsule = holder->addComponent<CapsuleCollider>();
        capsule->setRadius(kRadius * below);
        capsule->setHeight(kCapsuleHeight * below);
        break;
    }
    }
    return root;
}

// Hit distances of rays from six sides towards the point where the collider should be.
std::vector<float> probe(const Case& c, float grow) {
    glm::vec3 target = kRootAt;
    if (c.holder != Holder::BodyRoot) target += kRootTurn * (kChildOffset * grow);
    if (c.shape == Shape::Box) target += kRootTurn * (kBoxCenter * grow);
    std::vector<float> out;
    constexpr float kFar = 10.0f;
    for (const glm::vec3& along : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                   glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        const std::optional<RaycastHit> hit = Physics::raycast(target + along * kFar, -along, 2 * kFar);
        out.push_back(hit ? hit->distance : -1.0f);
    }
    return out;
}

const Case kCases[] = {
    {"box on a body's root", Shape::Box, Holder::BodyRoot},
    {"sphere on a body's child", Shape::Sphere, Holder::BodyChild},
    {"capsule on a body's child", Shape::Capsule, Holder::BodyChild},
    {"box on a static child", Shape::Box, Holder::StaticChild},
    {"capsule on a static child", Shape::Capsule, Holder::StaticChild},
};

TEST(PhysicsScaledColliders, BelowARootAtScaleSixTheyCollideWhereTheirUnscaledTwinsDo) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Engine plain;
        build(plain, c, 1.0f, 1.0f);
        plain.runFor(0.05);
        const std::vector<float> expected = probe(c, 1.0f);
        Engine scaled;
        build(scaled, c, 6.0f, 1.0f);
        scaled.runFor(0.05);
        const std::vector<float> found = probe(c, 1.0f);
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_GT(expected[i], 0.0f) << "ray " << i << " misses the twin";
            EXPECT_NEAR(found[i], expected[i], 1e-4f) << "ray " << i;
        }
    }
}

// The enlarge skill takes a tank's root from 6 to 7: every part grows and moves out by 7/6.
TEST(PhysicsScaledColliders, ARootGrownFromSixToSevenGrowsAndMovesItsColliders) {
    constexpr float kGrow = 7.0f / 6.0f;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Engine plain;
        build(plain, c, 1.0f, kGrow);
        plain.runFor(0.05);
        const std::vector<float> expected = probe(c, kGrow);
        Engine scaled;
        GameObject* root = build(scaled, c, 6.0f, 1.0f);
        scaled.runFor(0.05);
        root->transform().setLocalScale(glm::vec3(7.0f));
        scaled.runFor(0.05);
        const std::vector<float> found = probe(c, kGrow);
        for (size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], expected[i], 1e-4f) << "ray " << i;
    }
}

} // namespace
} // namespace ta
