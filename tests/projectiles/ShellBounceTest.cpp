// The bouncing bomb: solid while it bounces, armed after 1.5 s, then a wide blast on the player
// and the template-tagged competitors.
#include "projectiles/ShellBounce.h"

#include "ShellArena.h"
#include "content/ExplosionLooks.h"

namespace ta::shelltest {
namespace {

// Bombs with a fixed maximum damage of 40 are set off here, and the result is read as health lost
// and as flags in GeneralScript. One test flies the bomb into a wall, so contacts come from the
// physics step and the arming clock matters. The other two call onTriggerEnter right after
// settle(), which leaves only the choice of victims and the shield to check.
class ShellBounceTest : public ShellArena {
protected:
    ShellBounce* bomb(const glm::vec3& position) {
        auto* b = shell<ShellBounce>(position);
        b->getComponent<SphereCollider>()->setRadius(0.3f);
        b->getComponent<Rigidbody>()->setUseGravity(true);
        b->m_MaxDamage = 40;
        b->expEffect = ExplosionLooks::bombExplosionPrefab();
        return b;
    }
};

// The wall's near face is at z = -2.5 and the bomb's radius is 0.3, so at 12 units/s it touches
// after about 0.2 s, long before arming. Running 1.0 s and then 0.55 s passes the 1.5 s mark. The
// second flight needs only 0.1 s from z = -1.
TEST_F(ShellBounceTest, BouncesOffAWallUntilArmedThenExplodesOnContact) {
    GameObject* wall = engine.createObject("Wall");
    wall->transform().setPosition({0, 2, -3});
    wall->addComponent<BoxCollider>()->setSize({10, 4, 1});
    TankHealth* p = player({25, 0.5f, 0});
    ShellBounce* b = bomb({0, 2, 0});
    b->getComponent<Rigidbody>()->setUseGravity(false);
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    Ref<GameObject> bombObject = &b->gameObject();
    settle();
    EXPECT_FALSE(b->armed()) << "solid from the start, template trigger or not";
    b->getComponent<Rigidbody>()->setVelocity({0, 0, -12});
    engine.runFor(1.0);
    ASSERT_TRUE(bombObject) << "a contact before 1.5 s is a bounce";
    EXPECT_GT(b->transform().position().z, -2.5f) << "the wall stopped it";
    EXPECT_EQ(lost(*p), 0);

    // Sent back into the wall once armed.
    engine.runFor(0.55);
    ASSERT_TRUE(bombObject);
    EXPECT_TRUE(b->armed());
    b->transform().setPosition({0, 2, -1});
    b->getComponent<Rigidbody>()->setVelocity({0, 0, -12});
    engine.runFor(0.3);
    EXPECT_FALSE(bombObject);
    EXPECT_EQ(lost(*p), 40) << "the player 25 units away is inside the 30-unit blast";
    EXPECT_TRUE(GeneralScript::expEffBounceShell) << "its explosion effect is published";
}

TEST_F(ShellBounceTest, BlastPicksBodiesByTheirOwnTagAndSkipsCompetitorShields) {
    struct Case {
        const char* tag;
        bool shielded;
        int damage;
    };
    const Case cases[] = {
        {"Competitor1", true, 40}, {"Competitor3", false, 40}, {"CompetitorMode1", false, 0}, {"CompetitorMode2", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        CompetitorHealth* target = competitor({10, 0.5f, 0}, c.tag);
        if (c.shielded) giveShield(*target, true);
        ShellBounce* b = bomb({0, 0.5f, 0});
        settle();
        // The struck collider plays no part: here it is the ground.
        b->onTriggerEnter(*ground()->getComponent<BoxCollider>());
        EXPECT_EQ(lost(*target), c.damage);
        // The target must be gone before the next bomb goes off, and destruction waits for the end
        // of a frame.
        engine.destroy(&target->gameObject());
        engine.frame(kFrame);
    }
}

TEST_F(ShellBounceTest, PlayerShieldAbsorbsTheBomb) {
    TankHealth* p = player({5, 0.5f, 0});
    ShellBounce* b = bomb({0, 0.5f, 0});
    settle();
    GeneralScript::shield1 = true;
    b->onTriggerEnter(colliderOf(*p));
    EXPECT_EQ(lost(*p), 0);
    EXPECT_FALSE(GeneralScript::shield1);
}

} // namespace
} // namespace ta::shelltest
