// The tag-matched blast through the plain shells: who a strike damages, what it leaves behind,
// and the competitor shell's damage by battle kind.
#include "projectiles/ShellExplosion.h"

#include "ShellArena.h"
#include "platform/effects/ParticleSystem.h"
#include "projectiles/BlastRules.h"
#include "projectiles/ShellD.h"
#include "projectiles/ShellExplosionCompetitor.h"
#include "state/TestBattle.h"

namespace ta::shelltest {
namespace {

// The engine owns the tanks these plain pointers name, and each layOutDeathmatch() call overwrites
// them. The strike test destroys its tanks at the end of a case, so nothing may be read through
// them until the next layout.
class ShellExplosionTest : public ShellArena {
protected:
    // Three deathmatch competitors (two within 5 units of the origin, one outside), a competitor
    // tagged by its template and the player, both inside the radius.
    void layOutDeathmatch() {
        near1 = competitor({0, 0.5f, 0});
        near2 = competitor({3, 0.5f, 0});
        // Tank boxes are 1.5 wide and 2 long, so this one's nearest face is at x = 8.25. The tank
        // at z = -3 has its near face at z = -2, 3.6 from a shell at z = 1.6, so its zero damage
        // must come from its tag, not from distance.
        far = competitor({9, 0.5f, 0});
        otherTag = competitor({0, 0.5f, -3}, "Competitor2");
        tank = player({-3, 0.5f, 0});
    }
    CompetitorHealth *near1 = nullptr, *near2 = nullptr, *far = nullptr, *otherTag = nullptr;
    TankHealth* tank = nullptr;
};

struct StrikeCase {
    const char* name;
    int struck;  // 0 the first competitor, 1 the player, 2 the ground
    int near1, near2, far, player;
};

TEST_F(ShellExplosionTest, StrikeDamagesOnlyTanksOfTheStruckSide) {
    const StrikeCase cases[] = {
        {"on a deathmatch competitor", 0, 50, 50, 0, 0},
        {"on the player", 1, 0, 0, 0, 20},
        {"on the ground", 2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layOutDeathmatch();
        Collider* struck = c.struck == 0 ? &colliderOf(*near1) : c.struck == 1 ? &colliderOf(*tank) : &colliderOf(*ground()->getComponent<BoxCollider>());
        // The front face of near1 is at z = 1 and the shell's sphere, radius 0.2, reaches down to
        // z = 1.4. That gap of 0.4 keeps the frame in settle() from setting the shell off before
        // the strike by hand.
        auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f});
        // Losses are counted from the health settle() writes, so it has to run after the tanks
        // exist and before the strike.
        settle();
        s->onTriggerEnter(*struck);
        EXPECT_EQ(lost(*near1), c.near1);
        EXPECT_EQ(lost(*near2), c.near2);
        EXPECT_EQ(lost(*far), c.far);
        EXPECT_EQ(lost(*tank), c.player);
        EXPECT_EQ(lost(*otherTag), 0) << "a tank of another tag is never part of the struck side";
        engine.frame(kFrame);
        for (Component* t : std::initializer_list<Component*>{near1, near2, far, otherTag, tank})
            engine.destroy(&t->gameObject());
        engine.frame(kFrame);
    }
}

TEST_F(ShellExplosionTest, MenuBattleCompetitorsAreNeverDamaged) {
    GeneralScript::setMode(BattleMode::Demo);
    CompetitorHealth* a = competitor({0, 0.5f, 0}, "CompetitorMode0");
    CompetitorHealth* b = competitor({2, 0.5f, 0}, "CompetitorMode0");
    auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f});
    settle();
    Blast blast;
    blast.centre = {0, 0.5f, 0};
    blast.playerDamage = 20;
    blast.competitorDamage = 50;
    // Asking the rule directly shows that it picks no one for this tag, even with a damage of 50
    // on offer. The strike through the shell then has to agree, and b's zero covers the neighbour
    // of the tank struck.
    EXPECT_TRUE(BlastRules::strike(colliderOf(*a), blast).empty());
    s->onTriggerEnter(colliderOf(*a));
    EXPECT_EQ(lost(*a), 0);
    EXPECT_EQ(lost(*b), 0);
}

// Campaign competitors share their own tag, so a strike on one reaches its neighbours.
TEST_F(ShellExplosionTest, StrikeOnCampaignCompetitorReachesItsNeighbours) {
    GeneralScript::setMode(BattleMode::Campaign);
    GeneralScript::numSelectedLevel = 3;
    CompetitorHealth* a = competitor({0, 0.5f, 0}, "CompetitorMode2");
    // This box starts at x = 1.25, half a unit from a's side at 0.75. It is not struck itself, so
    // its 50 comes from the blast around the strike on a.
    CompetitorHealth* b = competitor({2, 0.5f, 0}, "CompetitorMode2");
    auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f}, "ShellPlayer");
    settle();
    s->onTriggerEnter(colliderOf(*a));
    EXPECT_EQ(lost(*a), 50);
    EXPECT_EQ(lost(*b), 50);
}

// Every collider the query returns counts once: two colliders on one tank are two hits.
TEST_F(ShellExplosionTest, TankWithTwoCollidersInRangeIsHitTwice) {
    CompetitorHealth* a = competitor({0, 0.5f, 0});
    a->gameObject().addComponent<BoxCollider>()->setCenter({0, 0.8f, 0});
    auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f});
    settle();
    s->onTriggerEnter(colliderOf(*a));
    // One strike finds two colliders of 50 each, hence 100; counting tanks instead of colliders
    // would give 50.
    EXPECT_EQ(lost(*a), 100);
}

TEST_F(ShellExplosionTest, ExplosionLeavesItsParticlesInTheEffectsContainerForTheirDuration) {
    GameObject* root = engine.createObject("Battle");
    GameObject* container = engine.createObject("AssetsNT", &root->transform());
    root->addComponent<testing::TestBattle>()->assetsNT = container;
    CompetitorHealth* a = competitor({0, 0.5f, 0});
    auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f});
    Ref<GameObject> shellObject = &s->gameObject();
    settle();
    ASSERT_TRUE(s->m_ExplosionParticles);
    // The particles are read after a frame has run and kept in a Ref of their own: the shell is
    // gone after its explosion, so s can't be used to reach them, while the Ref turns false once
    // they are removed in turn.
    Ref<ParticleSystem> particles = s->m_ExplosionParticles;
    const float duration = particles->main().duration;
    s->onTriggerEnter(colliderOf(*a));
    engine.frame(kFrame);
    EXPECT_FALSE(shellObject);
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->transform().parent(), &container->transform());
    EXPECT_TRUE(particles->isPlaying());
    engine.runFor(duration + 2 * kFrame);
    EXPECT_FALSE(particles);
}

// Several contacts in one physics step explode the shell once.
TEST_F(ShellExplosionTest, ShellExplodesOnceWhateverItTouches) {
    CompetitorHealth* a = competitor({0, 0.5f, 0});
    auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f});
    settle();
    s->onTriggerEnter(colliderOf(*a));
    // Both calls fall in the same frame, before the shell is removed, so the shell itself has to
    // remember that it has exploded. A second blast would make the loss 100.
    s->onTriggerEnter(colliderOf(*a));
    EXPECT_EQ(lost(*a), 50);
}

TEST_F(ShellExplosionTest, ShellFlownIntoACompetitorExplodesThroughThePhysicsStep) {
    ground();
    CompetitorHealth* a = competitor({0, 0.5f, 0});
    CompetitorHealth* b = competitor({0, 0.5f, -3});
    auto* s = shell<ShellExplosion>({0, 0.5f, 6});
    Ref<GameObject> shellObject = &s->gameObject();
    settle();
    // From z = 6 at 20 units a second, the sphere of radius 0.2 meets the front face at z = 1
    // after 4.8 units, about 0.24 s, well inside the half second run below. The tank b stands
    // behind a and is reached by the blast, not by the shell.
    s->getComponent<Rigidbody>()->setVelocity({0, 0, -20});
    engine.runFor(0.5);
    EXPECT_FALSE(shellObject);
    EXPECT_EQ(lost(*a), 50);
    EXPECT_EQ(lost(*b), 50);
}

TEST_F(ShellExplosionTest, StoneStruckTakesTheStoneDamageAndNoTankIsHurt) {
    HealthStones* rock = stone({0, 0.5f, 0});
    CompetitorHealth* a = competitor({2, 0.5f, 0});
    Ref<GameObject> rockObject = &rock->gameObject();
    for (int strike = 0; strike < 2; ++strike) {
        // Each shell explodes once, so every strike needs a new one. settle() tops up tanks but
        // not stones, so the stone's loss adds up: 100 to 50, then to nothing.
        auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f});
        settle();
        s->onTriggerEnter(colliderOf(*rock));
        if (strike == 0) {
            EXPECT_EQ(rock->m_CurrentHealth, 50);
        }
        EXPECT_EQ(lost(*a), 0);
        engine.frame(kFrame);
    }
    EXPECT_FALSE(rockObject) << "two stone hits of 50 break a 100-health stone";
}

TEST_F(ShellExplosionTest, ShellThatMeetsNothingVanishesAtTheEndOfItsLife) {
    auto* s = shell<ShellExplosion>({0, 5, 0});
    Ref<GameObject> shellObject = &s->gameObject();
    Ref<ParticleSystem> particles;
    engine.frame(kFrame);
    particles = s->m_ExplosionParticles;
    // With the first frame this makes about 1.92 s, and the further 0.2 s about 2.12 s, so the
    // test pins the end of the shell's life between the two. At height 5 and without gravity it
    // has nothing to touch.
    engine.runFor(1.9);
    EXPECT_TRUE(shellObject);
    engine.runFor(0.2);
    EXPECT_FALSE(shellObject);
    EXPECT_FALSE(particles) << "no explosion when it met nothing";
}

struct CompetitorShellCase {
    const char* name;
    int mode, level;
    int damage;
    bool dies;  // destroyed after its lifetime
};

TEST_F(ShellExplosionTest, CompetitorShellDamageFollowsTheBattleKind) {
    // Both campaign rows fit 5 plus the level, as 5 + 12 = 17. The deathmatch row keeps level 12
    // to show that the level adds nothing there.
    const CompetitorShellCase cases[] = {
        {"campaign level 12", 2, 12, 17, true},
        {"campaign level 0", 2, 0, 5, true},
        {"deathmatch", 1, 12, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralScript::modePlayer = c.mode;
        GeneralScript::numSelectedLevel = c.level;
        auto* s = shell<ShellExplosionCompetitor>({0, 5, 0});
        Ref<GameObject> shellObject = &s->gameObject();
        engine.frame(kFrame);
        EXPECT_EQ(s->m_MaxDamage, c.damage);
        engine.runFor(2.1);
        EXPECT_EQ(!shellObject, c.dies);
        // A deathmatch shell outlives the run and has to be removed by hand; the campaign ones are
        // already gone, which the Ref reports as false.
        if (shellObject) engine.destroy(shellObject.get());
        engine.frame(kFrame);
    }
}

TEST_F(ShellExplosionTest, CompetitorShellReachesThePlayerAndDeathmatchTanksOnly) {
    struct Case {
        const char* tag;
        int damage;
    };
    // SetUp() leaves the mode at deathmatch, where this shell deals 1, so each row's 1 or 0 tells
    // a tank reached from one passed over.
    const Case cases[] = {{"CompetitorMode1", 1}, {"CompetitorMode2", 0}, {"Competitor1", 0}, {"Player", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        Component* target = std::string(c.tag) == "Player" ? static_cast<Component*>(player({0, 0.5f, 0}))
                                                           : static_cast<Component*>(competitor({0, 0.5f, 0}, c.tag));
        auto* s = shell<ShellExplosionCompetitor>({0, 0.5f, 1.6f});
        settle();
        s->onTriggerEnter(colliderOf(*target));
        const int taken = dynamic_cast<TankHealth*>(target) ? lost(*dynamic_cast<TankHealth*>(target))
                                                            : lost(*dynamic_cast<CompetitorHealth*>(target));
        EXPECT_EQ(taken, c.damage);
        engine.destroy(&target->gameObject());
        engine.frame(kFrame);
    }
}

TEST_F(ShellExplosionTest, DisplayShellShowsItsExplosionAndHurtsNobody) {
    CompetitorHealth* a = competitor({0, 0.5f, 0});
    TankHealth* p = player({2, 0.5f, 0});
    auto* s = shell<ShellD>({0, 0.5f, 1.6f});
    settle();
    Ref<ParticleSystem> particles = s->m_ExplosionParticles;
    s->onTriggerEnter(colliderOf(*a));
    s->onTriggerEnter(colliderOf(*p));
    engine.frame(kFrame);
    EXPECT_EQ(lost(*a), 0);
    EXPECT_EQ(lost(*p), 0);
    ASSERT_TRUE(particles);
    EXPECT_EQ(particles->transform().parent(), nullptr) << "its particles stay at the scene root";
    EXPECT_TRUE(particles->isPlaying());
}

} // namespace
} // namespace ta::shelltest
