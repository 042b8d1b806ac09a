// The blast hazards: damages by battle mode (construction, fixed, the level formula never below
// zero), the struck side only, what sets each member off and what removes it, the stone wear of
// the plane bomb, and the tally of what they dealt.
#include "HazardArena.h"

#include "maps/HazardTally.h"

namespace ta::shelltest {
namespace {

// Clears the static tally for every test, since some of them compare its totals exactly and would
// otherwise see the damage or the live objects of an earlier test.
class HazardBlastTest : public HazardArena {
protected:
    void SetUp() override {
        HazardArena::SetUp();
        HazardTally::reset();
    }
};

// Each case puts one tank under one meteorite, sets it off by a direct trigger call and reads the
// health lost. The call replaces a real fall, so the result does not hang on the flight.
TEST_F(HazardBlastTest, MeteoriteDamagesByModeAndLevelAndNeverHeals) {
    struct Case {
        const char* name;
        BattleMode mode;
        int level;
        bool onPlayer;
        const char* competitorTag;
        const char* meteoriteTag;
        int expected;
    };
    // The campaign formula is 8 x level - 475: level 65 gives 520 - 475 = 45, while level 5 gives
    // -435, which must count as 0. The tag matters for a competitor in a campaign, where an
    // untagged meteorite deals nothing.
    const Case cases[] = {
        {"campaign level 5 (formula below zero)", BattleMode::Campaign, 5, true, "", "ShellPlayer", 0},
        {"campaign level 65", BattleMode::Campaign, 65, true, "", "ShellPlayer", 45},
        {"campaign level 65, competitor", BattleMode::Campaign, 65, false, "CompetitorMode2", "ShellPlayer", 45},
        {"campaign level 65, untagged, competitor", BattleMode::Campaign, 65, false, "CompetitorMode2", "Untagged", 0},
        {"deathmatch, player", BattleMode::Deathmatch, 0, true, "", "Untagged", 5},
        {"deathmatch, competitor", BattleMode::Deathmatch, 0, false, "CompetitorMode1", "Untagged", 5},
        {"demo, player: construction value", BattleMode::Demo, 0, true, "", "Untagged", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode and level are set before the meteorite exists, so that it finds this case's values
        // whenever it reads them.
        GeneralScript::setMode(c.mode);
        GeneralScript::numSelectedLevel = c.level;
        // Exactly one of the two pointers is set in each case, and every later choice between them
        // rests on p being null for a competitor.
        TankHealth* p = c.onPlayer ? player({0, 0.5f, 0}) : nullptr;
        CompetitorHealth* k = c.onPlayer ? nullptr : competitor({0, 0.5f, 0}, c.competitorTag);
        Meteorites* m = hazard<Meteorites>({0, 4, 0}, c.meteoriteTag);
        settle();
        EXPECT_FLOAT_EQ(m->m_ExplosionRadius, 7);
        m->onTriggerEnter(colliderOf(p ? static_cast<Component&>(*p) : *k));
        EXPECT_EQ(p ? lost(*p) : lost(*k), c.expected);
        EXPECT_TRUE(m->exploded());
        // The tank must be gone before the next case, or two tanks would stand on the same spot
        // within the next blast. The frame completes the removal.
        engine.destroy(p ? &p->gameObject() : &k->gameObject());
        engine.frame(kFrame);
    }
}

TEST_F(HazardBlastTest, ANegativeDamageNeverHealsEitherTank) {
    TankHealth* p = player({0, 0.5f, 0});
    CompetitorHealth* k = competitor({5, 0.5f, 0});
    settle();
    // The same two tanks go through all three modes, so a gain or loss in an earlier mode would
    // still show in the later checks.
    for (BattleMode mode : {BattleMode::Demo, BattleMode::Deathmatch, BattleMode::Campaign}) {
        GeneralScript::setMode(mode);
        p->TakeDamage(-40);
        k->TakeDamage(-40, nullptr);
        EXPECT_EQ(lost(*p), 0);
        EXPECT_EQ(lost(*k), 0);
    }
}

TEST_F(HazardBlastTest, ABlastHurtsOnlyTheStruckSideWithinItsRadius) {
    TankHealth* p = player({0, 0.5f, 0});
    CompetitorHealth* near = competitor({3, 0.5f, 0});
    CompetitorHealth* nearToo = competitor({-3, 0.5f, 3});
    CompetitorHealth* far = competitor({9, 0.5f, 0});
    Meteorites* m = hazard<Meteorites>({0, 4, 0});
    settle();
    m->onTriggerEnter(colliderOf(*near));
    EXPECT_EQ(lost(*p), 0) << "the player is not of the struck side";
    EXPECT_EQ(lost(*near), 5);
    EXPECT_EQ(lost(*nearToo), 5);
    EXPECT_EQ(lost(*far), 0) << "outside 7 units";
    // The tally adds up both hits, 5 + 5, and nothing for the player.
    EXPECT_EQ(HazardTally::damageToCompetitors(), 10);
    EXPECT_EQ(HazardTally::damageToPlayer(), 0);
}

// Runs one contact per case and checks two separate things: whether the hazard still exists a
// frame later, and what the player lost. A stone or a fire can therefore hurt a tank and stay,
// while a bomb can go without hurting anybody.
TEST_F(HazardBlastTest, EachMemberGoesOffAndGoesAsItsTraitsSay) {
    enum class Kind { Stone, Fire, Bomb, Meteorite };
    struct Case {
        const char* name;
        Kind kind;
        const char* struckName;  // the object it touches: a tank when empty
        bool gone;
        int damage;  // to the player in a deathmatch
    };
    const Case cases[] = {
        {"stone into a tank rolls on", Kind::Stone, "", false, 5},
        {"stone on the ground rolls on", Kind::Stone, "Ground", false, 0},
        {"stone on the catch platform breaks", Kind::Stone, "Platform_001", true, 0},
        {"fire touched by a tank burns on", Kind::Fire, "", false, 10},
        {"fire on the ground burns on", Kind::Fire, "Ground", false, 0},
        {"bomb on a tank bursts", Kind::Bomb, "", true, 10},
        {"bomb on the ground bursts", Kind::Bomb, "Ground", true, 0},
        {"meteorite on the ground bursts", Kind::Meteorite, "Ground", true, 0},
    };
    // The return type is spelled out because the branches return pointers to different classes,
    // which a lambda could not deduce to one type.
    auto make = [this](Kind k) -> HazardBlast* {
        const glm::vec3 at{0, 2, 0};
        switch (k) {
        case Kind::Stone: return hazard<Stones>(at);
        case Kind::Fire: return hazard<BigFireTrap3>(at);
        case Kind::Bomb: return hazard<BombTrap4>(at);
        case Kind::Meteorite: return hazard<Meteorites>(at);
        }
        return nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TankHealth* p = player({0, 0.5f, 0});
        GameObject* other = nullptr;
        if (*c.struckName) {
            other = engine.createObject(c.struckName);
            // The struck object stands more than 40 units away, so no real contact can happen. The
            // only contact is the one strike() delivers.
            other->transform().setPosition({0, -10, 40});
            other->addComponent<BoxCollider>();
        }
        HazardBlast* h = make(c.kind);
        // The reference is taken while the hazard lives. It turns false once the object is gone,
        // when the plain pointer h may no longer be used.
        Ref<GameObject> ref = &h->gameObject();
        settle();
        strike(*h, other ? *other->getComponent<Collider>() : colliderOf(*p));
        engine.frame(kFrame);
        EXPECT_EQ(!ref, c.gone);
        EXPECT_EQ(lost(*p), c.damage);
        // The list may hold nulls, for a case without another object or a hazard that is already
        // gone. The rest is removed so that the next case starts with an empty arena.
        for (GameObject* o : {&p->gameObject(), other, ref.get()})
            if (o) engine.destroy(o);
        engine.frame(kFrame);
    }
}

TEST_F(HazardBlastTest, APlaneBombWearsADestructibleStoneBeforeItsBlast) {
    HealthStones* s = stone({0, 0.5f, 0});
    BombTrap4* b = hazard<BombTrap4>({0, 2, 0});
    Ref<GameObject> bomb = &b->gameObject();
    settle();
    // The stone's wear is read straight after the contact, while the bomb's removal needs the
    // frame that follows.
    b->onTriggerEnter(colliderOf(*s));
    EXPECT_FLOAT_EQ(s->m_CurrentHealth, 50);
    engine.frame(kFrame);
    EXPECT_FALSE(bomb);
}

// The two checks lie at 1.9 s and 2.1 s, close on either side of the 2 s. The bomb starts 20 units
// up, away from anything that could set it off earlier.
TEST_F(HazardBlastTest, ABombIsGoneTwoSecondsAfterItsStart) {
    BombTrap4* b = hazard<BombTrap4>({0, 20, 0});
    Ref<GameObject> bomb = &b->gameObject();
    engine.runFor(1.9);
    EXPECT_TRUE(bomb);
    engine.runFor(0.2);
    EXPECT_FALSE(bomb);
}

TEST_F(HazardBlastTest, ALaunchedHazardThatLeavesTheArenaIsRemoved) {
    struct Case {
        const char* name;
        glm::vec3 start, velocity;
    };
    // Gravity is off below, so the given velocity alone moves the stone: 30 units a second for 13
    // s is up to 390 units, straight down in one case and sideways in the other.
    const Case cases[] = {{"falling below the floor", {0, 0, 0}, {0, -30, 0}},
                          {"flying off for ever", {0, 50, 0}, {30, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = engine.createObject("Stone");
        o->transform().setPosition(c.start);
        auto* body = o->addComponent<Rigidbody>();
        body->setUseGravity(false);
        o->addComponent<SphereCollider>();
        o->addComponent<Stones>();
        Ref<GameObject> ref = o;
        engine.frame(kFrame);
        // The velocity is set after the first frame, so that nothing done at the components' start
        // can replace it.
        body->setVelocity(c.velocity);
        engine.runFor(13.0);
        EXPECT_FALSE(ref);
    }
    // Both stones must have been counted out as well as in. A removal that skipped the tally would
    // leave the count above zero.
    EXPECT_EQ(HazardTally::liveObjects(), 0);
}

} // namespace
} // namespace ta::shelltest
