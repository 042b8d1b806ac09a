// A competitor's one skill: the draw, the period, the lasting states on its own tank, the shared
// rain, and the skill shots that hold its cannon while they are pending. The battle is the skill
// stage's (the game's skill templates, the player's tank of the game's template); the competitor
// is the game's competitor template standing still; the shots are probes in place of the cannon's
// skill templates, except where a test says it uses the game's own.
#include <algorithm>
#include <map>

#include "../player/SkillStage.h"
#include "ai/CompetitorHealth.h"
#include "ai/CompetitorMovement.h"
#include "ai/CompetitorShooting.h"
#include "content/SkillShotTemplates.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/SphereCollider.h"
#include "player/TankShooting.h"
#include "projectiles/ShieldRules.h"

#include <spdlog/sinks/ostream_sink.h>

namespace ta::skilltest {
namespace {

// Skill ids as SwitchCompetitorSkill takes them. The player's SwitchSkills is given the same rain
// id, so both sides share one numbering.
constexpr int kTripleSkill = 8;
constexpr int kRainSkill = 11;

// The name is what tests search for: a made copy is called name plus "(Clone)", and shellsNamed
// matches the beginning. Without gravity the probe keeps its launch velocity.
Prefab probeShot(const std::string& name) {
    return Prefab(name, [](GameObject& root) {
        Rigidbody* body = root.addComponent<Rigidbody>();
        body->setUseGravity(false);
        root.addComponent<SphereCollider>()->setIsTrigger(true);
    });
}

// Adds competitors to the skill stage. A test places one with competitor(), gives it a skill by
// drawSkill or fires one directly through SwitchCompetitorSkill, then runs frames and counts
// shells by name under the effects container.
class CompetitorSkillsTest : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        // The player's tank stands 40 units behind the origin, far from the competitors at z = 10,
        // so it is not the nearest target when a second competitor is on the field. It is spawned
        // before Instance() is read, since the cannon belongs to it.
        spawnTank({0, 0, -40});
        playerCannon = TankShooting::Instance();
    }

    // Every shot template of a competitor's kit replaced by a probe named after it: a body that
    // flies on and touches nothing.
    static void giveProbeShots(CompetitorSkillKit& c) {
        // Each pair joins a member pointer to a probe name, so one assignment fills all the
        // fields. Names are matched by prefix, so take care with new ones: "TeleportStart" also
        // begins with "Teleport", and the counts stay apart only because the start effect goes to
        // the scene root and not under the container.
        for (auto [field, name] : std::initializer_list<std::pair<Prefab CompetitorSkillKit::*, const char*>>{
                 {&CompetitorSkillKit::prefabBrokenTerrainBullet, "Breaker"}, {&CompetitorSkillKit::prefabParallelBullet, "Parallel"},
                 {&CompetitorSkillKit::prefab3x9Bullet, "Shell3x9"}, {&CompetitorSkillKit::prefabHighRangeBullet, "LongRange"},
                 {&CompetitorSkillKit::prefabBombChasing, "Rocket"}, {&CompetitorSkillKit::prefabTeleBullet, "Teleport"},
                 {&CompetitorSkillKit::prefabEffStartTele, "TeleportStart"}, {&CompetitorSkillKit::prefabBounceBomb, "Bounce"},
                 {&CompetitorSkillKit::prefabPlane, "Plane"}, {&CompetitorSkillKit::prefabFireCracker, "FireCracker"},
                 {&CompetitorSkillKit::prefabBombSmall, "BombSmall"}, {&CompetitorSkillKit::prefabPushBullet, "Push"},
                 {&CompetitorSkillKit::prefabBloodBullet, "Blood"}, {&CompetitorSkillKit::prefabLightBullet, "LightBeam"},
                 {&CompetitorSkillKit::prefabFxSkLightBullet, "LightCharge"}})
            c.*field = probeShot(name);
    }

    // A competitor of the game's template, type `type`, standing at `at` and facing +z; its
    // turret has the game's skill fire-point groups.
    GameObject* competitor(int type, const glm::vec3& at = {0, 0, 0}, const char* tag = Tags::kCompetitorMode1) {
        GameObject* root = nullptr;
        engine.build([&] {
            root = engine.instantiate(TankCatalog::competitorTank(type), at, glm::quat(1, 0, 0, 0),
                                      &battle->competitorNT->transform());
            root->setTag(tag);
            root->transform().setLocalScale(glm::vec3(kRootScale));
        });
        // Movement is switched off so that positions, distances and headings depend on the skill
        // under test alone.
        root->getComponent<CompetitorMovement>()->setEnabled(false);
        // Target searches go through this list, so a competitor left out of it could not be chased
        // by another one's rockets.
        battle->targetTank.emplace_back(&root->transform());
        // Decided here, once per competitor, so a test that wants the game's own templates must
        // set gameTemplates before it calls competitor().
        if (!gameTemplates) giveProbeShots(cannonOf(*root).skillTemplates);
        return root;
    }
    static CompetitorShooting& cannonOf(GameObject& competitor) {
        // The turret is found by its place in the template, the second child of the root's first
        // child. A change to that hierarchy breaks every test here.
        return *competitor.transform().child(0)->child(1)->gameObject().getComponent<CompetitorShooting>();
    }
    // A competitor that owns skill `id`, drawn as the game draws it (the draw is repeated until it
    // gives that id).
    void drawSkill(GameObject& c, int id) {
        // With 19 equally likely ids, 10000 draws miss one with a chance too small to matter. If
        // the competitor already owns the id, no draw is made and its period does not start again.
        for (int i = 0; i < 10000 && cannonOf(c).skillCompetitorAllMode != id; ++i) skills->pickSkillFor(c.transform());
        ASSERT_EQ(cannonOf(c).skillCompetitorAllMode, id);
    }
    static int copiesOnTankOf(GameObject& t, const std::string& name) {
        int n = 0;
        // Only direct children count. Copies already marked for destruction are left out, because
        // they stay in the hierarchy until the engine removes them.
        for (Transform* c : t.transform().children())
            if (c->gameObject().name() == name && !c->gameObject().destroyPending()) ++n;
        return n;
    }
    // Shells under the effects container whose name starts with `name`, not on their way out.
    int shellsNamed(const std::string& name) const {
        // rfind with position 0 can match only at the start of the name, so this is a prefix test
        // that lets the "(Clone)" ending through.
        int n = 0;
        for (Transform* s : battle->assetsNT->transform().children())
            if (s->gameObject().name().rfind(name, 0) == 0 && !s->gameObject().destroyPending()) ++n;
        return n;
    }
    // The frames (from now) in which the count grew, over `frames` frames.
    template <class Count>
    std::vector<int> framesOfGrowth(Count count, int frames) {
        std::vector<int> at;
        int seen = count();
        for (int f = 1; f <= frames; ++f) {
            engine.frame(kFrame);
            // The comparison is with the previous frame and not with the highest count so far, so
            // a shell that disappears lowers the mark and the next one made still registers. One
            // made and one lost in the same frame cancel out.
            if (count() > seen) at.push_back(f);
            seen = count();
        }
        return at;
    }

    TankShooting* playerCannon = nullptr;
    // Competitors keep the game's own skill templates instead of probes.
    bool gameTemplates = false;
};

// ---------------------------------------------------------------------------------------------
// The draw and the period
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorSkillsTest, SkillsAreDrawnUniformlyOverTheNineteenIds) {
    GameObject* c = competitor(0);
    constexpr int kDraws = 19000;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        // No frame runs between draws, so no skill is ever used here and only the choice itself is
        // measured.
        ASSERT_TRUE(skills->pickSkillFor(c->transform()));
        ++counts[cannonOf(*c).skillCompetitorAllMode];
    }
    // Indices 0 to 19 are valid, and leaving out invisibility gives the 19 ids that must all turn
    // up.
    EXPECT_EQ(counts.size(), 19u);
    EXPECT_EQ(counts.count(PlayerSkills::kInvisibility), 0u) << "invisibility is never given";
    // 1000 expected per id, a standard deviation of about 31: 150 either way is five of them.
    for (auto [id, n] : counts) EXPECT_NEAR(n, kDraws / 19, 150) << "skill " << id;
}

TEST_F(CompetitorSkillsTest, OnlyTheRunningBattlesCompetitorsDrawAndTheOthersNeverUseASkill) {
    GameObject* menuTank = competitor(0, {10, 0, 0}, Tags::kCompetitorMode0);
    EXPECT_FALSE(skills->pickSkillFor(menuTank->transform()));
    EXPECT_EQ(cannonOf(*menuTank).skillCompetitorAllMode, -1);
    // Twenty seconds are longer than the longest period tested in this file, the rain's 12, so any
    // drawn skill would have been used by now.
    frames(20 * 60);
    EXPECT_EQ(GeneralScript::competitorSkillUses, 0) << "a competitor without a skill uses none";
}

// The period is in seconds; the test turns it into frames at 60 a second.
struct PeriodCase {
    int id;
    float period;
};

TEST_F(CompetitorSkillsTest, TheFirstUseComesOnePeriodAfterTheChoiceAndThenEveryPeriod) {
    const PeriodCase cases[] = {{0, 7}, {5, 5}, {10, 5}, {kRainSkill, 12}, {12, 10}, {13, 10}, {17, 7}};
    for (const PeriodCase& pc : cases) {
        GameObject* c = competitor(0, {0, 0, 10});
        frames(90);  // time before the choice does not count
        drawSkill(*c, pc.id);
        // The counter is shared by all competitors and still holds the previous case's uses, so it
        // must be zero before the wait for exactly 1 begins.
        GeneralScript::competitorSkillUses = 0;
        // For skill 0 this is 7 * 60 = 420 frames, give or take one because the period is a sum of
        // frame times. framesUntil gives -1 if the use never comes, which fails the check as well.
        const int first = framesUntil([] { return GeneralScript::competitorSkillUses == 1; });
        EXPECT_NEAR(first, pc.period * 60, 1) << "skill " << pc.id;
        const int second = framesUntil([] { return GeneralScript::competitorSkillUses == 2; });
        EXPECT_NEAR(second, pc.period * 60, 1) << "skill " << pc.id;
        engine.destroy(c);
        frames(1);
        // Lasting effects live in shared state and outlast the tank: the rain of one case would
        // still be running in the next.
        GeneralScript::clearSkillEffects();
    }
}

TEST_F(CompetitorSkillsTest, ASkillWhoseTemplateIsMissingRunsWithoutItAndIsLoggedOnce) {
    std::ostringstream logged;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
    // The sink writes into the local stream, so it must be removed before the stream goes. That is
    // why only EXPECT is used up to removeSink: a failed ASSERT would leave the test with the sink
    // still registered.
    Log::addSink(sink);
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    cannon.skillTemplates.prefabHighRangeBullet = Prefab{};
    frames(1);
    // The competitor's ordinary shells are made from the player's bullet templates, so type 0
    // shots are recognised by the name of entry 0.
    const std::string bullet = playerCannon->bullet[0].name();
    cannon.SwitchCompetitorSkill(kTripleSkill, 0);
    EXPECT_TRUE(cannon.isPerCptSkill) << "the triple is pending without its shell";
    EXPECT_EQ(GeneralScript::competitorSkillUses, 1);
    const int seenCannon = shellsNamed(bullet);
    // It still holds the cannon for its three seconds, a frame of slack each.
    EXPECT_NEAR(framesUntil([&] { return !cannon.isPerCptSkill; }), 3 * 60, 3);
    EXPECT_EQ(shellsNamed(bullet), seenCannon) << "no cannon shot meanwhile";
    EXPECT_EQ(shellsNamed("LongRange"), 0);
    // The second use is there for the log check: it meets the same missing template and must not
    // add another line.
    cannon.SwitchCompetitorSkill(kTripleSkill, 0);
    Log::removeSink(sink);
    const std::string text = logged.str();
    const size_t at = text.find("prefabHighRangeBullet");
    ASSERT_NE(at, std::string::npos) << text;
    // The search starts again just after the first hit, so a second mention of the field anywhere
    // in the log fails the test.
    EXPECT_EQ(text.find("prefabHighRangeBullet", at + 1), std::string::npos) << "once per tank: " << text;
    cannon.SwitchCompetitorSkill(0, 0);
    EXPECT_TRUE(cannon.shield) << "a skill with its templates still runs";
}

// A skill, the two effect templates to take away, and the cannon's flag that must still be set.
// Member pointers let one loop handle skills with different fields.
struct BareSkillCase {
    int id;
    Prefab CompetitorSkillKit::*missing[2];
    bool CompetitorShooting::*state;
};

// Without its effect templates a lasting skill still puts its state on the tank.
TEST_F(CompetitorSkillsTest, LastingSkillsWithoutTheirEffectTemplatesStillTakeHold) {
    const BareSkillCase cases[] = {
        {2, {&CompetitorSkillKit::prefabBustSpeed, &CompetitorSkillKit::prefabBustSpeedTrail}, &CompetitorShooting::speedCompetitor},
        {4, {&CompetitorSkillKit::prefabZoomInTank, &CompetitorSkillKit::prefabZoomOutTank}, &CompetitorShooting::checkZoomCpt},
    };
    for (const BareSkillCase& bare : cases) {
        GameObject* c = competitor(0, {0, 0, 10});
        CompetitorShooting& cannon = cannonOf(*c);
        for (Prefab CompetitorSkillKit::*field : bare.missing) cannon.skillTemplates.*field = Prefab{};
        frames(1);
        cannon.SwitchCompetitorSkill(bare.id, 0);
        EXPECT_TRUE(cannon.*(bare.state)) << "skill " << bare.id;
        engine.destroy(c);
        frames(1);
    }
    GameObject* c = competitor(0, {0, 0, 10});
    // Quick reload is tested apart from the table because it has one template instead of two, and
    // because the halved interval, worked out in the frame after the use, is checked as well.
    cannonOf(*c).skillTemplates.prefabLatencies = Prefab{};
    frames(1);
    cannonOf(*c).SwitchCompetitorSkill(3, 0);
    EXPECT_TRUE(cannonOf(*c).checkLatenciesCpt) << "quick reload without its effect";
    frames(1);
    EXPECT_FLOAT_EQ(cannonOf(*c).latenciesCpt, cannonOf(*c).m_CurrentWaittime * 0.5f);

    // The rain's template sits in the shared skills object and not in the competitor's kit, since
    // there is one rain for the whole battle.
    skills->prefabBulletRain = Prefab{};
    cannonOf(*c).SwitchCompetitorSkill(kRainSkill, 0);
    EXPECT_TRUE(GeneralScript::bulletRain) << "the rain starts, if dry";
}

TEST_F(CompetitorSkillsTest, IndicesOutsideTheSkillsDoNothing) {
    GameObject* c = competitor(0, {0, 0, 10});
    // One index below the range, the first one past its end at 20, and one far out. None may even
    // count as a use.
    for (int index : {-1, 20, 99}) cannonOf(*c).SwitchCompetitorSkill(index, 0);
    EXPECT_EQ(GeneralScript::competitorSkillUses, 0);
}

// ---------------------------------------------------------------------------------------------
// Lasting states
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorSkillsTest, TheTimedShieldGoesAfterThreeSecondsAndComesBackAtTheNextPeriod) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    drawSkill(*c, 1);
    EXPECT_NEAR(framesUntil([&] { return bool(cannon.shield2); }), 7 * 60, 1);
    EXPECT_EQ(cannon.shield2->transform().parent(), &c->transform());
    EXPECT_NEAR(framesUntil([&] { return !cannon.shield2; }), 3 * 60, 1);
    // The period runs from use to use and not from the end of the shield: 7 s less the 3 s it was
    // up leaves 4 s, or 240 frames.
    EXPECT_NEAR(framesUntil([&] { return bool(cannon.shield2); }), 4 * 60, 1) << "renewed at the next period";
    // While it is up every hit does nothing.
    CompetitorHealth& health = *c->getComponent<CompetitorHealth>();
    const int before = health.m_CurrentHealth;
    // Two hits, because a shield of the one-hit kind would let the second through; this one must
    // absorb both and still be there.
    ShieldRules::hit(health, 30, &tank->transform());
    ShieldRules::hit(health, 30, &tank->transform());
    EXPECT_EQ(health.m_CurrentHealth, before);
    EXPECT_TRUE(cannon.shield2);
}

TEST_F(CompetitorSkillsTest, TheOneHitShieldLastsUntilABlastUsesItAndIsNotRenewedWhileUp) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    drawSkill(*c, 0);
    ASSERT_GE(framesUntil([&] { return bool(cannon.shield); }), 0);
    // Kept to compare identity later: a shield destroyed and made again would look the same but be
    // another object.
    const Ref<GameObject> first = cannon.shield;
    EXPECT_EQ(first->transform().localScale(), glm::vec3(LastingSkillRules::kShieldScale));
    GeneralScript::competitorSkillUses = 0;
    // The use is counted although no new shield is made, so the counter shows that the period came
    // round while the old shield was up.
    EXPECT_NEAR(framesUntil([] { return GeneralScript::competitorSkillUses == 1; }), 7 * 60, 1);
    EXPECT_EQ(cannon.shield.get(), first.get()) << "a shield that is up is not made again";
    int shields = 0;
    for (Transform* child : c->transform().children()) shields += child->gameObject().name() == "Shield1(Clone)";
    EXPECT_EQ(shields, 1);

    CompetitorHealth& health = *c->getComponent<CompetitorHealth>();
    const int before = health.m_CurrentHealth;
    ShieldRules::hit(health, 30, &tank->transform());
    // The used shield is gone only after a frame, so the second hit has to wait for it to land on
    // an unprotected tank.
    frames(1);
    EXPECT_EQ(health.m_CurrentHealth, before) << "the hit it took";
    EXPECT_FALSE(cannon.shield);
    ShieldRules::hit(health, 30, &tank->transform());
    EXPECT_EQ(health.m_CurrentHealth, before - 30) << "the next one lands";
    ASSERT_GE(framesUntil([&] { return bool(cannon.shield); }), 0) << "the next period gives a new one";
}

TEST_F(CompetitorSkillsTest, AnEnlargedBossIsAtSevenWithDamageHalvedThenShrinksToSix) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorHealth& health = *c->getComponent<CompetitorHealth>();
    health.isBoss = true;
    // The boss starts at 6.2 and not at the normal 6, so the last scale check can tell a return to
    // the starting size from a reset to the normal one.
    c->transform().setLocalScale(glm::vec3(6.2f));
    frames(1);
    CompetitorShooting& cannon = cannonOf(*c);
    cannon.SwitchCompetitorSkill(4, 0);
    frames(1);
    EXPECT_EQ(c->transform().localScale(), glm::vec3(7.0f));
    EXPECT_EQ(copiesOnTankOf(*c, Tags::kZoomInCopy), 1);
    int before = health.m_CurrentHealth;
    health.TakeDamage(25, &tank->transform());
    // Half of 25 is 12.5, and the whole-number result drops the fraction.
    EXPECT_EQ(before - health.m_CurrentHealth, 12) << "halved, rounded towards zero";
    // The shrink effect is due 3.9 s after the use. One frame has already run since then, so it is
    // taken off: 234 - 1 = 233 frames.
    EXPECT_NEAR(framesUntil([&] { return copiesOnTankOf(*c, Tags::kZoomOutCopy) == 1; }), (3.9 - 1.0 / 60) * 60, 1);
    EXPECT_EQ(c->transform().localScale(), glm::vec3(7.0f));
    // With the 3.9 s before it, these 1.1 s make the whole state last 5 s. The tank keeps scale 7
    // until the flag drops and takes its normal size in the frame after.
    EXPECT_NEAR(framesUntil([&] { return !cannon.checkZoomCpt; }), 1.1 * 60, 1);
    frames(1);
    EXPECT_EQ(c->transform().localScale(), glm::vec3(6.0f)) << "the normal scale, not the boss's 6.2";
    EXPECT_EQ(copiesOnTankOf(*c, Tags::kZoomInCopy) + copiesOnTankOf(*c, Tags::kZoomOutCopy), 0);
    before = health.m_CurrentHealth;
    health.TakeDamage(25, &tank->transform());
    EXPECT_EQ(before - health.m_CurrentHealth, 25);
}

TEST_F(CompetitorSkillsTest, QuickReloadHalvesTheCadenceForThreeSecondsWithItsEffectOnTheTurret) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    const std::string bullet = playerCannon->bullet[0].name();
    // Starting the cadence from zero keeps the time already gathered from bringing the first shot
    // forward.
    cannon.time = 0;
    cannon.SwitchCompetitorSkill(3, 0);
    EXPECT_NE(cannon.transform().find("Latencies(Clone)"), nullptr);
    // Three seconds at 15 or 16 frames a shot, then two at 30 or 31, give at least the 12 gaps
    // asserted below and leave room for some at the base interval.
    const std::vector<int> shots = framesOfGrowth([&] { return shellsNamed(bullet); }, 5 * 60);
    std::vector<int> gaps;
    for (size_t i = 1; i < shots.size(); ++i) gaps.push_back(shots[i] - shots[i - 1]);
    ASSERT_GE(gaps.size(), 12u);
    // gaps[i] ends at shots[i + 1], so only gaps that end before frame 180 are held to the quick
    // interval. The one that spans the change of pace can have any length in between and is not
    // checked.
    for (size_t i = 0; i + 1 < gaps.size() && shots[i + 1] < 3 * 60; ++i) EXPECT_NEAR(gaps[i], 15.5, 0.5) << i;
    EXPECT_NEAR(gaps.back(), 30.5, 0.5) << "back to the base interval after 3 s";
    EXPECT_FALSE(cannon.checkLatenciesCpt);
}

TEST_F(CompetitorSkillsTest, TheSpeedBoostShowsForFiveSecondsAndTheInvisibilityForFive) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    cannon.SwitchCompetitorSkill(2, 0);
    EXPECT_EQ(copiesOnTankOf(*c, "BustSpeed(Clone)"), 2);
    EXPECT_EQ(copiesOnTankOf(*c, "BustSpeedTrail(Clone)"), 1);
    EXPECT_NEAR(framesUntil([&] { return !cannon.speedCompetitor; }), 5 * 60, 1);
    CompetitorHealth& health = *c->getComponent<CompetitorHealth>();
    // The draw never gives this skill to a competitor, but its index is valid, so it can be
    // started directly to test how long the state lasts.
    cannon.SwitchCompetitorSkill(PlayerSkills::kInvisibility, 0);
    EXPECT_TRUE(health.invisibleTank);
    EXPECT_NEAR(framesUntil([&] { return !health.invisibleTank; }), 5 * 60, 1);
}

// ---------------------------------------------------------------------------------------------
// The shared rain
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorSkillsTest, ACompetitorsRainIsTheCompetitorsAndItsShellsAreNeverThePlayers) {
    GameObject* c = competitor(0, {0, 0, 10});
    cannonOf(*c).SwitchCompetitorSkill(kRainSkill, 0);
    EXPECT_TRUE(GeneralScript::bulletRain);
    frames(1);
    EXPECT_EQ(skills->rainOwner, PlayerSkills::RainOwner::Competitor);
    int shells = 0;
    // Three volleys two seconds apart, then the end: a frame of slack for each of the four waits.
    const int took = framesUntil([&] {
        for (GameObject* s : rootObjects("BulletRain(Clone)")) {
            EXPECT_NE(s->tag(), Tags::kShellPlayer);
            ++shells;
        }
        return !GeneralScript::bulletRain;
    });
    // Three volleys and the end make four waits of 2 s, 480 frames in all, and each wait may run
    // one frame over.
    EXPECT_NEAR(took, 8 * 60, 4);
    EXPECT_GT(shells, 0);

    // A rain the player started stays the player's.
    skills->SwitchSkills(kRainSkill);
    // The first rain has ended and the player has just begun a new one, so this use finds rain
    // already falling. It must not take over the ownership, which would change whose shells they
    // are.
    cannonOf(*c).SwitchCompetitorSkill(kRainSkill, 0);
    frames(1);
    EXPECT_EQ(skills->rainOwner, PlayerSkills::RainOwner::Player);
}

// ---------------------------------------------------------------------------------------------
// Skill shots
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorSkillsTest, TheLongRangeTripleFiresAtOneTwoAndThreeSecondsWithNoCannonShotBetween) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    const std::string bullet = playerCannon->bullet[0].name();
    cannon.SwitchCompetitorSkill(kTripleSkill, 0);
    std::vector<int> triple, cannonShots;
    int seenTriple = shellsNamed("LongRange"), seenCannon = shellsNamed(bullet);
    // The last of the three shots comes near frame 180. The remaining second is more than the
    // cannon's half-second interval, so it has time to fire again.
    for (int f = 1; f <= 4 * 60; ++f) {
        frames(1);
        if (shellsNamed("LongRange") > seenTriple) triple.push_back(f);
        if (shellsNamed(bullet) > seenCannon) cannonShots.push_back(f);
        seenTriple = shellsNamed("LongRange");
        seenCannon = shellsNamed(bullet);
    }
    // Each second of pending is a sum of frame times: a frame of slack each.
    ASSERT_EQ(triple.size(), 3u);
    // The first shot is measured from the use and the others from the one before, so a frame of
    // drift in one second does not add up over three.
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(triple[k] - (k ? triple[k - 1] : 0), 60, 1) << "shot " << k;
    ASSERT_FALSE(cannonShots.empty()) << "the cannon fires again afterwards";
    EXPECT_GT(cannonShots.front(), triple.back()) << "no cannon shot while the triple is pending";
    EXPECT_FALSE(cannon.isPerCptSkill);
}

// The number of shells one use makes and their launch speed in units a second; probe is the name
// given by giveProbeShots.
struct OneFrameShot {
    int id;
    const char* probe;
    int shells;
    float speed;
};

// Each of these leaves in the frame after the use, from its own fire-point group; the cannon is
// held for that frame only.
TEST_F(CompetitorSkillsTest, OneFrameShotsLeaveAtTheirSpeedsUnderTheContainerAndNeverAsThePlayers) {
    // Speeds are launch force times factor: 15 * 2 = 30, 15 * 1.8 = 27 and 10 * 1.8 = 18, while
    // the teleport shell has a plain 10.
    const OneFrameShot cases[] = {
        {5, "Breaker", 1, 15 * 2},   {6, "Parallel", 2, 15 * 1.8f}, {10, "Teleport", 1, 10},
        {14, "FireCracker", 1, 15 * 1.8f}, {15, "BombSmall", 1, 10 * 1.8f}, {16, "Push", 1, 15 * 1.8f},
        {17, "Blood", 1, 10 * 1.8f},
    };
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    for (const OneFrameShot& shot : cases) {
        const int before = shellsNamed(shot.probe);
        cannon.SwitchCompetitorSkill(shot.id, 0);
        EXPECT_TRUE(cannon.isPerCptSkill) << shot.probe;
        // Read after the use and before the frame, so an equal value afterwards means the cadence
        // stood still for exactly the frame in which the skill shot left.
        const float cadence = cannon.time;
        frames(1);
        EXPECT_FLOAT_EQ(cannon.time, cadence) << "the cannon held its time for the frame: " << shot.probe;
        EXPECT_FALSE(cannon.isPerCptSkill) << shot.probe;
        EXPECT_EQ(shellsNamed(shot.probe) - before, shot.shells) << shot.probe;
        for (Transform* made : battle->assetsNT->transform().children()) {
            // The container also holds the cannon's ordinary shells, which have another speed and
            // are passed over here.
            if (made->gameObject().name().rfind(shot.probe, 0) != 0) continue;
            EXPECT_NE(made->gameObject().tag(), Tags::kShellPlayer) << shot.probe;
            EXPECT_NEAR(glm::length(made->gameObject().getComponent<Rigidbody>()->velocity()), shot.speed, 1e-3f)
                << shot.probe;
            // Destroying while walking the children works because removal is deferred: the shell
            // is only marked now and leaves the list in the frame run after the loop.
            engine.destroy(&made->gameObject());
        }
        frames(1);
    }
    EXPECT_EQ(rootObjects("TeleportStart(Clone)").size(), 1u) << "the teleport's start effect, at the scene root";
}

TEST_F(CompetitorSkillsTest, TheRocketPairLeavesHalfASecondApartInBothSlotsAndChasesTheNearestTank) {
    GameObject* c = competitor(0, {0, 0, 10});
    // The other competitor is 18 to the side and 12 ahead, about 21.6 units away, against 50 for
    // the player's tank. It is well off the turret's +z aim, so a turn towards it shows up as
    // positive x speed.
    GameObject* other = competitor(0, {18, 0, 22});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    cannon.SwitchCompetitorSkill(9, 0);
    // The rockets are due at frame 1 and about frame 31, so 45 frames hold both with some to
    // spare.
    const std::vector<int> launches = framesOfGrowth([&] { return shellsNamed("Rocket"); }, 45);
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0], 1);
    EXPECT_NEAR(launches[1] - launches[0], 30, 1);
    EXPECT_TRUE(cannon.shellTCBSkill1);
    EXPECT_TRUE(cannon.shellTCBSkill2);
    EXPECT_FALSE(cannon.isPerCptSkill);
    EXPECT_EQ(cannon.tankNearTCBSkill.get(), &other->transform()) << "nearer than the player's tank";
    frames(20);
    // The handle is checked before use because a rocket may be gone by now; reading its body would
    // then go through an empty reference.
    const Ref<GameObject> rocket = cannon.shellTCBSkill1;
    ASSERT_TRUE(rocket);
    const glm::vec3 v = rocket->getComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(v), cannon.speedBullet, 1e-3f);
    EXPECT_GT(v.x, 0.0f) << "it turned towards the other competitor";
}

TEST_F(CompetitorSkillsTest, TheBouncingBombHoldsTheCannonForASecond) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    const std::string bullet = playerCannon->bullet[0].name();
    cannon.SwitchCompetitorSkill(12, 0);
    frames(1);
    EXPECT_EQ(shellsNamed("Bounce"), 1);
    const int held = framesUntil([&] { return !cannon.isPerCptSkill; });
    // The hold lasts a second from the use, and the frame that launched the bomb has already been
    // run: 60 - 1 = 59.
    EXPECT_NEAR(held, 59, 1);
    EXPECT_EQ(shellsNamed("Bounce"), 1) << "one bomb";
}

TEST_F(CompetitorSkillsTest, ThePlaneLeavesBesideAndBehindTheTurretWithoutHoldingTheCannon) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    cannon.SwitchCompetitorSkill(13, 0);
    EXPECT_FALSE(cannon.isPerCptSkill);
    frames(1);
    ASSERT_TRUE(cannon.bombPlanexxx);
    EXPECT_EQ(cannon.bombPlanexxx->parent(), &battle->assetsNT->transform());
    Transform* muzzle = cannon.skillShootTransform[7]->transform().child(0);
    // Positive x is beside the turret and negative z behind it, so the plane starts clear of the
    // muzzle side.
    EXPECT_EQ(muzzle->localPosition(), glm::vec3(2.41f, 1.4f, -1.64f));
    const glm::vec3 start = cannon.bombPlanexxx->position();
    frames(60);
    // Sixty frames at 15 units a second make 15 units; the tolerance of 0.3 is a little more than
    // the 0.25 flown in one frame.
    EXPECT_NEAR(glm::distance(cannon.bombPlanexxx->position(), start), 15, 0.3f) << "15 units a second";
}

TEST_F(CompetitorSkillsTest, TheLightBeamFollowsItsChargeTwoSecondsLaterOnTheTurret) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    cannon.SwitchCompetitorSkill(18, 0);
    frames(1);
    ASSERT_TRUE(cannon.fxLightBullet);
    // The charge hangs on the turret itself and not in the effects container, so it is looked for
    // there, and so is the beam that takes its place.
    EXPECT_EQ(cannon.fxLightBullet->parent(), &cannon.transform());
    EXPECT_NEAR(framesUntil([&] { return cannon.transform().find("LightBeam(Clone)") != nullptr; }), 2 * 60, 1);
    EXPECT_FALSE(cannon.fxLightBullet);
}

TEST_F(CompetitorSkillsTest, TheThreeNineShotSplitsSixUnitsOutUnlessOneOfTheThreeIsLost) {
    for (bool loseOne : {false, true}) {
        GameObject* c = competitor(0, {0, 0, 10});
        CompetitorShooting& cannon = cannonOf(*c);
        frames(1);
        cannon.SwitchCompetitorSkill(7, 0);
        frames(1);
        ASSERT_EQ(shellsNamed("Shell3x9"), 3);
        EXPECT_FALSE(cannon.isPerCptSkill);
        EXPECT_NEAR(glm::length(cannon.shellSkill3x91->velocity()), 10, 1e-3f);
        // Only the second shell is removed while the first, whose distance is measured, flies on.
        // This shows that the split needs all three and not just the lead shell.
        if (loseOne) engine.destroy(&cannon.shellSkill3x92->gameObject());
        const float out = glm::distance(cannon.shellSkill3x91->transform().position(), c->transform().position());
        // Nine shells, not twelve: the first three are marked for destruction at the split and
        // shellsNamed leaves such shells out.
        const int split = framesUntil([&] { return shellsNamed("Shell3x9") == 9; }, 45);
        if (loseOne) {
            EXPECT_EQ(split, -1) << "never splits";
            EXPECT_EQ(shellsNamed("Shell3x9"), 2);
        } else {
            // The distance covered in the launch frame is taken off first. Starting 2 units out,
            // for example, leaves 4 units at 10 a second, or 24 frames.
            EXPECT_NEAR(split, (6 - out) / 10 * 60, 2) << "6 units out at 10 units a second";
            for (Transform* s : battle->assetsNT->transform().children()) {
                // The first three may still hang in the container, waiting to be removed with
                // their old speed of 10, so they are skipped before the new speed of 18 is
                // checked.
                if (s->gameObject().name().rfind("Shell3x9", 0) != 0 || s->gameObject().destroyPending()) continue;
                EXPECT_NEAR(glm::length(s->gameObject().getComponent<Rigidbody>()->velocity()), 18, 1e-3f);
                // Shells born at the point of the split would be 6 units from the turret, so the
                // limit of 4.5 proves a fresh launch from the muzzles.
                EXPECT_LT(glm::distance(s->position(), cannon.transform().position()), 4.5f) << "from the tank";
            }
            EXPECT_FALSE(cannon.checkBullet3x9cpt);
        }
        engine.destroy(c);
        for (Transform* s : battle->assetsNT->transform().children())
            if (s->gameObject().name().rfind("Shell3x9", 0) == 0) engine.destroy(&s->gameObject());
        // Runs the pending removals so that the second round starts with no shells and its count
        // of three holds.
        frames(1);
    }
}

// On a raised turret the first three start well above the tank's root: the split still waits
// until the lead shell is 6 units from the turret.
TEST_F(CompetitorSkillsTest, TheThreeNineShotMeasuresItsSixUnitsFromTheTurret) {
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    Transform& turret = cannon.transform();
    // Only the turret goes up, which separates it from the root by 4 more units. Measured from the
    // root the shells would reach 6 units sooner, and the split would come ahead of the expected
    // frame.
    turret.setPosition(turret.position() + glm::vec3(0, 4, 0));
    frames(1);
    cannon.SwitchCompetitorSkill(7, 0);
    frames(1);
    ASSERT_EQ(shellsNamed("Shell3x9"), 3);
    const float out = glm::distance(cannon.shellSkill3x91->transform().position(), turret.position());
    const int split = framesUntil([&] { return shellsNamed("Shell3x9") == 9; }, 45);
    EXPECT_NEAR(split, (6 - out) / 10 * 60, 2) << "6 units out from the turret at 10 units a second";
}

// The game's own parallel shells, fired at a competitor a few units ahead: they hurt it in a
// deathmatch and leave it whole in a campaign level, where only the player's shots count.
TEST_F(CompetitorSkillsTest, ACompetitorsSkillShotHurtsAnotherCompetitorOnlyInADeathmatch) {
    // Set before the competitors are made, since their kits are chosen at that moment. Probes
    // touch nothing, so damage needs the game's shells.
    gameTemplates = true;
    const struct {
        BattleMode mode;
        const char* tag;
        bool hurts;
    } cases[] = {{BattleMode::Deathmatch, Tags::kCompetitorMode1, true}, {BattleMode::Campaign, Tags::kCompetitorMode2, false}};
    for (const auto& mode : cases) {
        GeneralScript::setMode(mode.mode);
        GameObject* shooter = competitor(0, {0, 0, 10}, mode.tag);
        GameObject* struck = competitor(0, {0, 0, 15}, mode.tag);
        CompetitorShooting& cannon = cannonOf(*shooter);
        frames(1);
        // The cadence timer has to climb from -100 before it can pass its interval, which keeps
        // both cannons silent for over a minute and a half. Any damage then comes from the skill
        // shot.
        cannon.time = -100;  // the cannon's own shells stay out of it
        cannonOf(*struck).time = -100;
        CompetitorHealth& health = *struck->getComponent<CompetitorHealth>();
        const int before = health.m_CurrentHealth;
        cannon.SwitchCompetitorSkill(6, 0);
        // The shells fly 15 * 1.8 = 27 units a second, so half a second carries them about 13
        // units, well past the tank 5 units ahead. In a campaign they have had every chance to
        // hit.
        frames(30);
        if (mode.hurts) EXPECT_LT(health.m_CurrentHealth, before) << "deathmatch";
        else EXPECT_EQ(health.m_CurrentHealth, before) << "campaign";
        engine.destroy(shooter);
        engine.destroy(struck);
        frames(1);
    }
}

// The game's own teleport shell, fired at a wall: the competitor lands short of it on the
// navigation mesh, not in the wall where the shell touched it, and its agent lands with it.
TEST_F(CompetitorSkillsTest, TheTeleportShotLandsTheCompetitorOnTheMeshShortOfTheWallItStruck) {
    gameTemplates = true;
    engine.build([&] {
        GameObject* arena = engine.createObject("map1");
        // The ground is 60 units across, and its top lies at height 0, where the tank stands.
        arena->addComponent<NavMeshSurface>()->addWalkableBox({{0, -0.5f, 0}, {60, 1, 60}});
        GameObject* wall = engine.createObject("Wall", &arena->transform());
        wall->transform().setPosition({0, 1.5f, 16});
        // The wall is 2 thick and centred on z = 16, so its near face is at z = 15. That is where
        // the upper bound for the landing below comes from.
        wall->addComponent<BoxCollider>()->setSize({20, 3, 2});
    });
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    NavMeshAgent* agent = c->getComponent<NavMeshAgent>();
    frames(1);
    cannon.SwitchCompetitorSkill(10, 0);
    frames(1);
    // The game's own template is used here, so the shell goes by its name and not by the probe's
    // "Teleport".
    ASSERT_EQ(shellsNamed("TeleBullet"), 1);
    // The shell disappears when it strikes. From z = 10 at 10 units a second the wall's face is at
    // most half a second away, so 40 frames are enough.
    ASSERT_GE(framesUntil([&] { return shellsNamed("TeleBullet") == 0; }, 40), 0);
    frames(2);  // the landing holds through the next physics step
    const glm::vec3 at = c->transform().position();
    EXPECT_GT(at.z, 12.0f) << "it jumped towards the wall";
    EXPECT_LT(at.z, 15.0f) << "not into the wall";
    const auto onMesh = NavMesh::samplePosition(at, 0.3f, CompetitorMovement::kWalkableMask);
    ASSERT_TRUE(onMesh.has_value());
    // Only x and z are compared, because the height of the tank's root may differ a little from
    // that of the mesh under it.
    EXPECT_LT(glm::distance(glm::vec2(onMesh->position.x, onMesh->position.z), glm::vec2(at.x, at.z)), 0.1f);
    // The agent keeps a position of its own. Had only the transform been moved, it would still be
    // near the start and the gap would show here.
    const glm::vec3 lag = agent->nextPosition() - at;
    EXPECT_LT(glm::length(glm::vec2(lag.x, lag.z)), 0.1f) << "the agent went with it";
}

// With the game's own templates: nothing a competitor's skill shot makes, the plane's bombs and
// the light beam included, counts as the player's.
TEST_F(CompetitorSkillsTest, NothingACompetitorsSkillShotMakesCarriesThePlayersTag) {
    gameTemplates = true;
    GameObject* c = competitor(0, {0, 0, 10});
    CompetitorShooting& cannon = cannonOf(*c);
    frames(1);
    auto playersTagged = [&] {
        int n = 0;
        // Walks the whole hierarchy with a list instead of recursion. An object reached from two
        // starting points is counted twice, which does no harm because the result is only compared
        // with zero.
        std::vector<Transform*> todo{&battle->assetsNT->transform(), &cannon.transform()};
        for (GameObject* o : engine.rootObjects()) todo.push_back(&o->transform());
        while (!todo.empty()) {
            Transform* t = todo.back();
            todo.pop_back();
            if (t->gameObject().compareTag(Tags::kShellPlayer)) ++n;
            for (Transform* child : t->children()) todo.push_back(child);
        }
        return n;
    };
    // The ids that launch something. The lasting states, the rain at 11 and invisibility are left
    // out, since they fire nothing from the tank.
    for (int id : {5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18}) {
        cannon.SwitchCompetitorSkill(id, 0);
        // Four seconds of checks in every frame cover what comes later as well: the triple's third
        // shot at 3 s, the beam after its 2 s charge and the bombs dropped by the plane.
        for (int f = 0; f < 4 * 60; ++f) {
            frames(1);
            ASSERT_EQ(playersTagged(), 0) << "skill " << id << ", frame " << f;
        }
    }
    // One use for each of the 13 ids. This competitor never drew a skill, so no periodic use adds
    // to the number.
    EXPECT_EQ(GeneralScript::competitorSkillUses, 13);
}

} // namespace
} // namespace ta::skilltest
