// The lava balls, gun-tower bullets and snowballs: their damages by mode and level, the push of a
// lava ball, the snowball's silent solid first 1.5 s and its loud trigger afterwards, and the
// tally of what they dealt.
#include "HazardArena.h"

#include "maps/FireBall.h"
#include "maps/HazardTally.h"
#include "maps/SnowBallTrap7.h"
#include "maps/TrapBullet6.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CapsuleCollider.h"

namespace ta::shelltest {
namespace {

enum class Kind { Lava, Bullet, Snow };
// The name under which the silent test clip is registered, shared by every snowball of an engine.
constexpr const char* kBurstSound = "TestSnowBurst";

// Builds the three hazards behind one base pointer, so that one table can run them all. The static
// tally is cleared for each test because its damage totals are compared exactly.
class LaterHazardsTest : public HazardArena {
protected:
    void SetUp() override {
        HazardArena::SetUp();
        HazardTally::reset();
    }

    HazardBlast* make(Kind k, const glm::vec3& at, const std::string& tag = "Untagged") {
        switch (k) {
        case Kind::Lava: return hazard<FireBall>(at, tag);
        case Kind::Bullet: return hazard<TrapBullet6>(at, tag);
        case Kind::Snow: return snowBall(at, tag);
        }
        return nullptr;
    }

    // A snowball as its template makes it: a capsule, a body that falls, and an explosion sound.
    SnowBallTrap7* snowBall(const glm::vec3& at, const std::string& tag = "Untagged", bool gravity = false) {
        GameObject* o = engine.createObject("SnowBall");
        o->setTag(tag);
        o->transform().setPosition(at);
        o->addComponent<CapsuleCollider>();
        o->addComponent<Rigidbody>()->setUseGravity(gravity);
        auto* ball = o->addComponent<SnowBallTrap7>();
        // The explosion sound sits on a child of the ball, so it is removed together with it.
        GameObject* burst = engine.createObject("Explosion", &o->transform());
        AudioClipRegistry& clips = engine.service<AudioService>().clips();
        constexpr int kRate = 8000;
        // A test can make several snowballs in one engine, so the clip is added only the first
        // time. It is one second of silence: 8000 samples at 8000 a second.
        if (!clips.contains(kBurstSound))
            clips.addGenerated(kBurstSound, kRate, kRate, [] { return std::vector<float>(kRate, 0.0f); });
        ball->m_ExplosionAudio = burst->addComponent<AudioSource>(std::string(kBurstSound));
        return ball;
    }
};

// One tank and one hazard per case, as for the meteorites: the contact is delivered by hand and
// the health lost is compared. Levels below a hazard's group must give 0 and never a negative
// damage that would heal.
TEST_F(LaterHazardsTest, DamagesByModeAndLevel) {
    struct Case {
        const char* name;
        Kind kind;
        BattleMode mode;
        int level;
        bool onPlayer;
        int expected;
    };
    const Case cases[] = {
        {"lava, campaign level 25, player", Kind::Lava, BattleMode::Campaign, 25, true, 30},
        {"lava, campaign level 25, competitor", Kind::Lava, BattleMode::Campaign, 25, false, 30},
        {"lava, campaign level 10 (below its group)", Kind::Lava, BattleMode::Campaign, 10, true, 0},
        {"lava, deathmatch", Kind::Lava, BattleMode::Deathmatch, 0, false, 10},
        {"lava, demo: construction value", Kind::Lava, BattleMode::Demo, 0, true, 10},
        {"snow, campaign level 15, player", Kind::Snow, BattleMode::Campaign, 15, true, 21},
        {"snow, campaign level 15, competitor", Kind::Snow, BattleMode::Campaign, 15, false, 21},
        {"snow, deathmatch, competitor takes the player's damage", Kind::Snow, BattleMode::Deathmatch, 0, false, 6},
        {"snow, demo, player: the template's value", Kind::Snow, BattleMode::Demo, 0, true, 10},
        {"bullet, campaign level 55", Kind::Bullet, BattleMode::Campaign, 55, true, 40},
        {"bullet, campaign level 49 (below its group)", Kind::Bullet, BattleMode::Campaign, 49, true, 0},
        {"bullet, deathmatch", Kind::Bullet, BattleMode::Deathmatch, 0, false, 5},
        {"bullet, demo, player: construction value", Kind::Bullet, BattleMode::Demo, 0, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralScript::setMode(c.mode);
        GeneralScript::numSelectedLevel = c.level;
        // Competitors carry a different tag in a campaign than in the other modes, and the tank
        // has to match the mode to be hurt.
        const char* side = c.mode == BattleMode::Campaign ? "CompetitorMode2" : "CompetitorMode1";
        TankHealth* p = c.onPlayer ? player({0, 0.5f, 0}) : nullptr;
        CompetitorHealth* k = c.onPlayer ? nullptr : competitor({0, 0.5f, 0}, side);
        // The hazard carries the player's shell tag in every case, since in a campaign an untagged
        // one may deal a competitor nothing.
        HazardBlast* h = make(c.kind, {0, 4, 0}, "ShellPlayer");
        settle();
        // Both branches are brought to the common base Component, because the conditional operator
        // needs one type for the two healths.
        Collider& tank = colliderOf(p ? static_cast<Component&>(*p) : *k);
        // A young snowball is solid: it meets a tank by collision.
        if (c.kind == Kind::Snow) collide(*h, tank);
        else strike(*h, tank);
        EXPECT_EQ(p ? lost(*p) : lost(*k), c.expected);
        EXPECT_TRUE(h->exploded());
        // Removes the tank and lets a frame pass, so that the next case does not find two tanks in
        // one place.
        engine.destroy(p ? &p->gameObject() : &k->gameObject());
        engine.frame(kFrame);
    }
}

TEST_F(LaterHazardsTest, ALavaBallPushesEveryBodyNearAndBurstsOnItsFirstCollision) {
    TankHealth* p = player({0, 0.5f, 0});
    GameObject* crate = engine.createObject("Crate");
    crate->transform().setPosition({3, 0.5f, 0});
    crate->addComponent<BoxCollider>();
    auto* crateBody = crate->addComponent<Rigidbody>();
    // Without gravity or any other force, a velocity of the crate can only come from the ball's
    // push.
    crateBody->setUseGravity(false);
    GameObject* rock = engine.createObject("Rock");
    // The rock is far from the ball, so it touches nothing by itself and serves only as the
    // partner of the collision below.
    rock->transform().setPosition({0, -10, 40});
    rock->addComponent<BoxCollider>();
    FireBall* ball = hazard<FireBall>({0, 2, 0});
    Ref<GameObject> ref = &ball->gameObject();
    settle();
    // The first collision bursts the ball whatever it meets. The push reaches every body near it,
    // while damage goes to the struck side only, and a rock has none.
    collide(*ball, *rock->getComponent<Collider>());
    EXPECT_EQ(lost(*p), 0) << "the rock is no tank: nobody of its side";
    // The ball still exists until the end of the frame, so a second contact can reach it. It must
    // not burst twice, or the player would be hurt here.
    collide(*ball, colliderOf(*p));
    EXPECT_EQ(lost(*p), 0) << "gone already: a second contact of the same step does nothing";
    engine.frame(kFrame);
    EXPECT_FALSE(ref);
    // The crate stands at x = 3 and the ball at x = 0, so away from the ball means a positive x.
    EXPECT_GT(crateBody->velocity().x, 0.0f) << "pushed away from the ball";
}

// The two ages, 0.5 s and 1.6 s, lie on either side of kSolidSeconds. Each is tried on a tank and
// on the ground, so the table shows that age decides the sound and whether the ground sets the
// ball off, while the damage to a tank stays the same.
TEST_F(LaterHazardsTest, ASnowBallIsSolidAndSilentForItsFirstSecondsThenATriggerWithSound) {
    struct Case {
        const char* name;
        double age;        // seconds it has rolled before the contact
        bool onTank;       // a competitor, else the ground
        bool bursts;
        bool sound;
        int damage;
    };
    const Case cases[] = {
        {"young, into a competitor: bursts silently", 0.5, true, true, false, 6},
        {"young, on the ground: rolls on", 0.5, false, false, false, 0},
        {"old, into a competitor: bursts with sound", 1.6, true, true, true, 6},
        {"old, on the ground: bursts with sound", 1.6, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompetitorHealth* k = competitor({0, 0.5f, 0});
        GameObject* rock = engine.createObject("Ground");
        rock->transform().setPosition({0, -10, 40});
        rock->addComponent<BoxCollider>();
        SnowBallTrap7* ball = snowBall({0, 4, 0});
        Ref<GameObject> ref = &ball->gameObject();
        settle();
        // The ball hangs without gravity while it ages, so it meets nothing before the contact
        // made below.
        engine.runFor(c.age);
        ASSERT_TRUE(ref);
        EXPECT_EQ(ball->solid(), c.age < SnowBallTrap7::kSolidSeconds);
        // The collider has to change together with the state: a trigger exactly when the ball is
        // no longer solid.
        EXPECT_EQ(ball->getComponent<Collider>()->isTrigger(), !ball->solid());
        Collider& with = c.onTank ? colliderOf(*k) : *rock->getComponent<Collider>();
        // A solid ball meets what it strikes as a collision, a trigger one as an entry.
        if (ball->solid()) collide(*ball, with);
        else ball->onTriggerEnter(with);
        EXPECT_EQ(ball->exploded(), c.bursts);
        // The sound is checked before the next frame, because that frame removes a burst ball and
        // its sound with it. After it only ref may be asked about the ball.
        EXPECT_EQ(ball->m_ExplosionAudio->isPlaying(), c.sound);
        EXPECT_EQ(lost(*k), c.damage);
        engine.frame(kFrame);
        EXPECT_EQ(!ref, c.bursts);
        // Skips a ball that is already gone; a young one that rolled on is removed here.
        for (GameObject* o : {&k->gameObject(), rock, ref.get()})
            if (o) engine.destroy(o);
        engine.frame(kFrame);
    }
}

// The competitor stands 2 units beside the struck player and must lose nothing, which shows that
// the side struck limits a snowball's damage too. The tally must record the same 6 that the player
// lost.
TEST_F(LaterHazardsTest, ASnowBallRollingIntoThePlayerHurtsThePlayerOnly) {
    TankHealth* p = player({0, 0.5f, 0});
    CompetitorHealth* k = competitor({2, 0.5f, 0});
    SnowBallTrap7* ball = snowBall({0, 4, 0});
    settle();
    collide(*ball, colliderOf(*p));
    EXPECT_TRUE(ball->exploded());
    EXPECT_EQ(lost(*p), 6);
    EXPECT_EQ(lost(*k), 0);
    EXPECT_EQ(HazardTally::damageToPlayer(), 6);
}

} // namespace
} // namespace ta::shelltest
