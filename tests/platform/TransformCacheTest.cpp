// Kept world values: every change of a transform or of any ancestor is seen, by value exactly as
// a fresh derivation through the parents gives it, and the change counter says who changed.
#include <functional>

#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace ta {
namespace {

// The world values derived from the local ones through every parent, with nothing kept.
struct Fresh {
    glm::mat4 matrix;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

Fresh fresh(const Transform& t) {
    if (!t.parent()) return {t.localMatrix(), t.localPosition(), t.localRotation(), t.localScale()};
    const Fresh p = fresh(*t.parent());
    return {p.matrix * t.localMatrix(), glm::vec3(p.matrix * glm::vec4(t.localPosition(), 1.0f)),
            glm::normalize(p.rotation * t.localRotation()), p.scale * t.localScale()};
}

// Bit for bit: the kept values must not drift from what a fresh derivation gives.
void expectFresh(const Transform& t) {
    SCOPED_TRACE(t.gameObject().name());
    const Fresh f = fresh(t);
    EXPECT_EQ(t.localToWorldMatrix(), f.matrix);
    EXPECT_EQ(t.position(), f.position);
    EXPECT_EQ(t.rotation(), f.rotation);
    EXPECT_EQ(t.lossyScale(), f.scale);
    EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(f.matrix));
}

// root - mid - leaf, and beside them other - otherChild; all turned, scaled and offset.
class TransformCache : public ::testing::Test {
protected:
    void SetUp() override {
        root = &make("root", nullptr, {1, 2, 3}, {0, 30, 0}, {2, 2, 2});
        mid = &make("mid", root, {0, 1, 4}, {10, 0, 5}, {1, 0.5f, 1});
        leaf = &make("leaf", mid, {2, 0, -1}, {0, -45, 0}, {1, 1, 3});
        other = &make("other", nullptr, {-5, 0, 0}, {0, 0, 20}, {1, 1, 1});
        otherChild = &make("otherChild", other, {0, 2, 0}, {5, 5, 5}, {0.5f, 0.5f, 0.5f});
    }
    Transform& make(const char* name, Transform* parent, const glm::vec3& p, const glm::vec3& euler, const glm::vec3& s) {
        Transform& t = engine.createObject(name, parent)->transform();
        t.setLocalPosition(p);
        t.setLocalEulerAngles(euler);
        t.setLocalScale(s);
        return t;
    }

public:  // the table of changes below reaches in
    std::vector<Transform*> all() const { return {root, mid, leaf, other, otherChild}; }
    // Reads every world value, as a physics step or a renderer would before a change.
    void readAll() const {
        for (Transform* t : all()) {
            (void)t->localToWorldMatrix();
            (void)t->worldToLocalMatrix();
        }
    }
    Engine engine;
    Transform *root = nullptr, *mid = nullptr, *leaf = nullptr, *other = nullptr, *otherChild = nullptr;
};

TEST_F(TransformCache, EveryKindOfChangeIsSeenBelowAndOnlyBelow) {
    struct Case {
        const char* what;
        std::function<Transform&(TransformCache&)> change;  // returns the transform it changed
    };
    const std::vector<Case> cases = {
        {"local position of the root", [](TransformCache& f) -> Transform& { f.root->setLocalPosition({4, 4, 4}); return *f.root; }},
        {"local rotation of the root", [](TransformCache& f) -> Transform& {
             f.root->setLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
             return *f.root;
         }},
        {"local scale of the root", [](TransformCache& f) -> Transform& { f.root->setLocalScale({3, 1, 1}); return *f.root; }},
        {"local angles of mid", [](TransformCache& f) -> Transform& { f.mid->setLocalEulerAngles({0, 90, 0}); return *f.mid; }},
        {"world position of mid", [](TransformCache& f) -> Transform& { f.mid->setPosition({9, 9, 9}); return *f.mid; }},
        {"world rotation of mid", [](TransformCache& f) -> Transform& {
             f.mid->setRotation(glm::angleAxis(1.1f, glm::vec3(1, 0, 0)));
             return *f.mid;
         }},
        {"world angles of the root", [](TransformCache& f) -> Transform& { f.root->setEulerAngles({0, 10, 0}); return *f.root; }},
        {"position and rotation of mid", [](TransformCache& f) -> Transform& {
             f.mid->setPositionAndRotation({1, 1, 1}, glm::angleAxis(0.2f, glm::vec3(0, 0, 1)));
             return *f.mid;
         }},
        {"translate the root", [](TransformCache& f) -> Transform& { f.root->translate({0, 0, 1}); return *f.root; }},
        {"rotate mid", [](TransformCache& f) -> Transform& { f.mid->rotate({0, 15, 0}); return *f.mid; }},
        {"mid looks at a point", [](TransformCache& f) -> Transform& { f.mid->lookAt({20, 0, 20}); return *f.mid; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        readAll();
        std::vector<std::uint64_t> before;
        for (Transform* t : all()) before.push_back(t->changeCount());
        Transform& changed = c.change(*this);
        for (size_t i = 0; i < all().size(); ++i) {
            Transform* t = all()[i];
            expectFresh(*t);
            const bool below = t->isChildOf(changed);
            EXPECT_EQ(t->changeCount() != before[i], below) << t->gameObject().name();
        }
    }
}

TEST_F(TransformCache, AGrandchildSeesEveryMoveOfTheRootEvenWhenNotReadBetween) {
    readAll();
    const glm::vec3 start = leaf->position();
    root->setLocalPosition({10, 0, 0});
    (void)mid->position();                  // mid is read again, the leaf is not
    root->setLocalPosition({20, 0, 0});     // the root was stale already: the walk stops there
    root->setLocalPosition({30, 0, 0});
    expectFresh(*leaf);
    EXPECT_NE(leaf->position(), start);
    // A child made under a parent whose values were kept follows the parent's next move.
    Transform& late = engine.createObject("late", leaf)->transform();
    late.setLocalPosition({0, 0, 1});
    expectFresh(late);
    root->setLocalPosition({40, 0, 0});
    expectFresh(late);
}

TEST_F(TransformCache, ReparentingTakesTheNewParentsValuesAtOnce) {
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "world pose stays" : "local values stay");
        SetUp();
        readAll();
        other->setLocalPosition({0, 50, 0});  // the new parent is stale when the subtree arrives
        const glm::vec3 leafBefore = leaf->position();
        mid->setParent(otherChild, stays);
        for (Transform* t : all()) expectFresh(*t);
        if (stays) EXPECT_NEAR(glm::distance(leaf->position(), leafBefore), 0.0f, 1e-3f);
        else EXPECT_GT(glm::distance(leaf->position(), leafBefore), 1.0f);
        // Back to a root of its own: its values are its local ones.
        mid->setParent(nullptr, false);
        expectFresh(*mid);
        expectFresh(*leaf);
        EXPECT_EQ(mid->position(), mid->localPosition());
    }
}

TEST_F(TransformCache, ReadingDoesNotCountAsAChange) {
    readAll();
    const std::uint64_t count = leaf->changeCount();
    for (int i = 0; i < 3; ++i) readAll();
    EXPECT_EQ(leaf->changeCount(), count);
    // Values read before a change stay what they were: getters hand out copies.
    const glm::vec3 before = leaf->position();
    root->setLocalPosition({0, 100, 0});
    (void)leaf->position();
    EXPECT_NE(before, leaf->position());
    EXPECT_GT(leaf->changeCount(), count);
}

TEST_F(TransformCache, PointsConvertThroughTheKeptMatricesBothWays) {
    readAll();
    const glm::vec3 local(1, 2, 3);
    const glm::vec3 world = leaf->transformPoint(local);
    root->setLocalEulerAngles({0, 77, 0});
    const glm::vec3 moved = leaf->transformPoint(local);
    EXPECT_GT(glm::distance(world, moved), 0.1f);
    const glm::vec3 back = leaf->inverseTransformPoint(moved);
    EXPECT_NEAR(glm::distance(back, local), 0.0f, 1e-4f);
}

} // namespace
} // namespace ta
