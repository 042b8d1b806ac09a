// The skill effect objects on their own, built from the game's templates: each shell's life and
// burst, its blast's damage and reach, stones, the bouncing bomb's arming, the push and its drag,
// the blood shot's heal, the light beam's single hit, the plane's bombs and the marks that
// remove themselves.
#include <functional>
#include <string>
#include <vector>

#include "../platform/FrameSteps.h"
#include "../projectiles/ShellArena.h"
#include "combat/SkillSoundLoop.h"
#include "content/GameContent.h"
#include "content/SkillShotTemplates.h"
#include "content/SkillTemplates.h"
#include "content/UiFactory.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "player/FloatingText.h"
#include "player/FloatingTextController.h"
#include "player/PushedBody.h"
#include "player/Skill11.h"
#include "player/Skill14.h"
#include "player/Skill17.h"
#include "player/Skill18.h"
#include "player/Skill19.h"
#include "player/Skill6.h"
#include "player/SkillBlastShells.h"
#include "state/Tags.h"

namespace ta::shelltest {
namespace {

// Each test here builds a skill object from its template, sets it among tanks or stones, steps the
// engine frame by frame and reads the outcome from health, drag, tags and the objects left at the
// scene root. Targets are made and settled first, then the shot is spawned, usually with a Ref on
// it that turns empty when the object is destroyed, so a frame count doubles as a measured life or
// flight time. The popup canvas and the two shield flags are static and outlast a scene. TearDown
// therefore drops the canvas, and table-driven tests call clearStage after each row so that the
// next starts with nothing but the ground.
class SkillEffects : public ShellArena {
protected:
    void SetUp() override {
        ShellArena::SetUp();
        GameContent::registerAll(engine);
        ground();
    }
    void TearDown() override {
        // The canvas is held in a static, so it is let go while the scene it belongs to still
        // exists, before the base class takes the arena down.
        FloatingTextController::canvas.reset();
        ShellArena::TearDown();
    }
    // The rotation is identity, so the object faces +Z. The Rigidbody is touched only for a
    // non-zero velocity, which lets marks and beams without one be spawned too; a prefab given a
    // velocity must carry a body, because the pointer is not checked.
    GameObject* spawn(const Prefab& prefab, const glm::vec3& at, const glm::vec3& velocity = {}) {
        GameObject* s = engine.instantiate(prefab, at, glm::quat(1, 0, 0, 0));
        if (glm::length(velocity) > 0) s->getComponent<Rigidbody>()->setVelocity(velocity);
        return s;
    }
    // Burst effects released at the scene root (no battle here, so no effects container).
    int releasedBursts() const {
        // Only root objects with the burst's name count. One already marked for destruction is
        // skipped, since it can still be listed until the engine removes it.
        int n = 0;
        for (GameObject* o : engine.rootObjects())
            if (o->name() == ExplosionLooks::kBurstChildName && !o->destroyPending()) ++n;
        return n;
    }
    void frames(int n) { ta::testing::runFrames(engine, n); }
    template <class P>
    int framesUntil(P pred, int max = 600) {
        // Returns how many frames it took for the predicate to hold. Callers that need it to
        // happen at all assert that the result is not negative.
        return ta::testing::framesUntil(engine, pred, max);
    }
    // Destroys everything at the root except the object named "Ground", bursts included, so
    // releasedBursts starts again from zero. The frame lets the pending destroys go through before
    // the next row builds its tanks. The shield flags are static and no destroy would reset them,
    // so they are cleared by hand.
    void clearStage() {
        for (GameObject* o : engine.rootObjects())
            if (o->name() != "Ground") engine.destroy(o);
        frames(1);
        GeneralScript::shield1 = GeneralScript::shield2 = false;
    }
};

// Turns frame counts into seconds, so it has to agree with the step the frame helpers use. The
// usual tolerance of 1.5 frames is 0.025 s.
constexpr float kFrameSeconds = 1.0f / 60;

// ---------------------------------------------------------------------------------------------
// Life and burst
// ---------------------------------------------------------------------------------------------
struct LifeCase {
    const char* what;
    std::function<Prefab()> prefab;
    // In seconds, counted from the spawn.
    float lifetime;
    bool burstsAtEnd;  // a burst in the air; else it vanishes without one
};

TEST_F(SkillEffects, BurstsAtTheEndOfLifeHurtNobody) {
    const LifeCase cases[] = {
        {"terrain breaker", SkillShotTemplates::brokenTerrainBullet, 0.3f, true},
        {"parallel shell", SkillShotTemplates::parallelBullet, 0.28f, true},
        {"3x9 shell", SkillShotTemplates::bullet3x9, 0.33f, true},
        {"long-range shell", SkillShotTemplates::highRangeBullet, 0.4f, true},
        {"fire cracker", SkillShotTemplates::fireCracker, 0.3f, true},
        {"small bomb", SkillShotTemplates::bombSmall, 0.3f, true},
        {"plane bomb", SkillShotTemplates::planeBomb, 0.3f, true},
        {"push shell", SkillShotTemplates::pushBullet, 0.35f, true},
        {"blood shell", SkillShotTemplates::bloodBullet, 0.3f, true},
        {"teleport shell", SkillShotTemplates::teleBullet, 0.5f, true},
        {"homing rocket", SkillShotTemplates::bombChasing, 2.0f, false},
        {"bouncing bomb", SkillShotTemplates::bounceBomb, 2.0f, false},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TankHealth* p = player({0, 0.5f, 0});
        CompetitorHealth* near = competitor({3, 0.5f, 0});
        settle();
        // Over the tanks, in their blast radius, touching nothing; the bomb high enough not to land.
        GameObject* shell = spawn(c.prefab(), {1.5f, c.burstsAtEnd ? 3.0f : 40.0f, 0});
        Ref<GameObject> watch = shell;
        // The limit of 200 frames is about 3.3 s, beyond the longest life in the table (2 s, 120
        // frames), so a slow expiry is measured rather than cut off.
        const int lived = framesUntil([&] { return !watch; }, 200);
        // For the parallel shell, 0.28 s is 16.8 frames, and the tolerance accepts a count of 16
        // to 18.
        EXPECT_NEAR(lived * kFrameSeconds, c.lifetime, 1.5f * kFrameSeconds);
        EXPECT_EQ(releasedBursts(), c.burstsAtEnd ? 1 : 0);
        EXPECT_EQ(lost(*p), 0);
        EXPECT_EQ(lost(*near), 0);
        clearStage();
    }
}

// A shell's fields as it is made, and as it starts: the life and the damage are its member's own
// only from its start.
struct FieldCase {
    const char* what;
    std::function<Prefab()> prefab;
    float radius;
    float lifetime;
    int damage;
};

TEST_F(SkillEffects, AShellKeepsTheCommonDefaultsUntilItStarts) {
    const FieldCase cases[] = {
        {"parallel shell", SkillShotTemplates::parallelBullet, 5, 0.28f, 7},
        {"3x9 shell", SkillShotTemplates::bullet3x9, 5, 0.33f, 10},
        {"long-range shell", SkillShotTemplates::highRangeBullet, 5, 0.4f, 17},
        {"homing rocket", SkillShotTemplates::bombChasing, 5, 2.0f, 10},
        {"bouncing bomb", SkillShotTemplates::bounceBomb, 30, 2.0f, 20},
        {"fire cracker", SkillShotTemplates::fireCracker, 5, 0.3f, 10},
        {"small bomb", SkillShotTemplates::bombSmall, 15, 0.3f, 15},
        {"push shell", SkillShotTemplates::pushBullet, 5, 0.35f, 15},
        {"blood shell", SkillShotTemplates::bloodBullet, 5, 0.3f, 5},
        {"rain shell", SkillTemplates::rainShell, 5, 2.0f, 15},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The lookup by the base type finds whichever derived shell the template carries, so one
        // loop serves the whole table. At height 40 nothing is touched during the single frame.
        SkillBlastShell* shell = spawn(c.prefab(), {0, 40, 0})->getComponent<SkillBlastShell>();
        ASSERT_NE(shell, nullptr);
        // No frame has run yet, so these are the values the template leaves: the shared life of 2
        // s and zero damage. The radius is already the shell's own at this point, for instance 30
        // for the bouncing bomb.
        EXPECT_FLOAT_EQ(shell->m_MaxLifeTime, 2.0f);
        EXPECT_FLOAT_EQ(shell->m_ExplosionRadius, c.radius);
        EXPECT_EQ(shell->m_MaxDamageStones, 50);
        EXPECT_EQ(shell->m_MaxDamage, 0);
        // This first frame runs the shell's start, which puts in its own life and damage. Code
        // that reads either field right after instantiating sees the common defaults instead.
        frames(1);
        EXPECT_FLOAT_EQ(shell->m_MaxLifeTime, c.lifetime);
        EXPECT_EQ(shell->m_MaxDamage, c.damage);
        EXPECT_EQ(shell->m_MaxDamageAI, c.damage);
        clearStage();
    }
}

// ---------------------------------------------------------------------------------------------
// Blasts
// ---------------------------------------------------------------------------------------------
struct BlastCase {
    const char* what;
    std::function<Prefab()> prefab;
    int damage;
    float radius;
};

// Flown into a competitor: every competitor inside the radius takes the damage, those outside and
// the player nearby take nothing.
TEST_F(SkillEffects, ABlastOnACompetitorDamagesTheCompetitorsInItsRadius) {
    const BlastCase cases[] = {
        {"parallel shell", SkillShotTemplates::parallelBullet, 7, 5},
        {"3x9 shell", SkillShotTemplates::bullet3x9, 10, 5},
        {"long-range shell", SkillShotTemplates::highRangeBullet, 17, 5},
        {"homing rocket", SkillShotTemplates::bombChasing, 10, 5},
        {"fire cracker", SkillShotTemplates::fireCracker, 10, 5},
        {"small bomb", SkillShotTemplates::bombSmall, 15, 15},
        {"plane bomb", SkillShotTemplates::planeBomb, 15, 15},
        {"push shell", SkillShotTemplates::pushBullet, 15, 5},
        {"blood shell", SkillShotTemplates::bloodBullet, 5, 5},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.what);
        CompetitorHealth* struck = competitor({0, 0.5f, 0});
        CompetitorHealth* inside = competitor({c.radius - 1.0f, 0.5f, 0});
        // With a radius of 5 the competitors stand at x = 4 and x = -6.5. The extra 1.5 allows for
        // the size of the tank's box, whose edge lies nearer to the blast than its centre.
        CompetitorHealth* outside = competitor({-(c.radius + 1.5f), 0.5f, 0});
        // At radius 5 the player stands at z = 3.5, within reach of the blast, so its zero loss
        // comes from the shell's choice of targets and not from distance.
        TankHealth* p = player({0, 0.5f, c.radius - 1.5f});
        settle();
        // The near face of the struck box is at z = -1, so the shell has 1.5 units to fly at 10
        // units a second: 0.15 s, or about 9 frames. That is shorter than the shortest life in the
        // table (0.28 s), so contact comes before expiry.
        Ref<GameObject> watch = spawn(c.prefab(), {0, 0.5f, -2.5f}, {0, 0, 10});
        ASSERT_GE(framesUntil([&] { return !watch; }, 30), 0);
        EXPECT_EQ(lost(*struck), c.damage);
        EXPECT_EQ(lost(*inside), c.damage);
        EXPECT_EQ(lost(*outside), 0);
        EXPECT_EQ(lost(*p), 0) << "a hit on a competitor never reaches the player";
        clearStage();
    }
}

TEST_F(SkillEffects, ShellsThatHitStonesWearThemDown) {
    struct StoneCase {
        const char* what;
        std::function<Prefab()> prefab;
        // False for shells that leave a stone's health alone. Their m_MaxDamageStones is still the
        // common 50, as the defaults test shows, so that field by itself does not tell whether a
        // shell wears stones down.
        bool hurts;
    };
    const StoneCase cases[] = {
        {"terrain breaker", SkillShotTemplates::brokenTerrainBullet, true},
        {"parallel shell", SkillShotTemplates::parallelBullet, true},
        {"3x9 shell", SkillShotTemplates::bullet3x9, true},
        {"long-range shell", SkillShotTemplates::highRangeBullet, true},
        {"homing rocket", SkillShotTemplates::bombChasing, true},
        {"fire cracker", SkillShotTemplates::fireCracker, true},
        {"small bomb", SkillShotTemplates::bombSmall, false},
        {"push shell", SkillShotTemplates::pushBullet, false},
        {"blood shell", SkillShotTemplates::bloodBullet, false},
    };
    for (const StoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        HealthStones* s = stone({0, 0.5f, 0});
        frames(1);
        // Read after a frame has run, so that the stone's health has started and the difference
        // below is the shell's doing alone.
        const float before = s->m_CurrentHealth;
        Ref<GameObject> watch = spawn(c.prefab(), {0, 0.5f, -2}, {0, 0, 10});
        ASSERT_GE(framesUntil([&] { return !watch; }, 30), 0);
        EXPECT_EQ(before - s->m_CurrentHealth, c.hurts ? 50 : 0);
        clearStage();
    }
}

TEST_F(SkillEffects, TheTerrainBreakerBreaksSceneryAndNeverHurtsATank) {
    CompetitorHealth* c = competitor({0, 0.5f, 0});
    settle();
    Ref<GameObject> watch = spawn(SkillShotTemplates::brokenTerrainBullet(), {0, 0.5f, -2}, {0, 0, 10});
    ASSERT_GE(framesUntil([&] { return !watch; }, 30), 0);
    EXPECT_EQ(lost(*c), 0);
    GameObject* piece = engine.createObject("Fence");
    piece->setTag(Tags::kBrokenTerrain);
    piece->transform().setPosition({0, 0.5f, 10});
    piece->addComponent<BoxCollider>();
    Ref<GameObject> fence = piece;
    watch = spawn(SkillShotTemplates::brokenTerrainBullet(), {0, 0.5f, 8}, {0, 0, 10});
    // Fifteen frames are 0.25 s, less than this shell's 0.3 s life, so if it is gone by now it was
    // the fence that ended it. At 10 units a second it could cover 2.5 units, enough for the 2
    // units to the fence's centre.
    frames(15);
    EXPECT_FALSE(fence);
    EXPECT_FALSE(watch);
}

// ---------------------------------------------------------------------------------------------
// The bouncing bomb
// ---------------------------------------------------------------------------------------------
TEST_F(SkillEffects, TheBouncingBombBouncesUntilItArmsAtOneAndAHalfSeconds) {
    CompetitorHealth* below = competitor({0, 0.5f, 0});
    settle();
    GameObject* bomb = spawn(SkillShotTemplates::bounceBomb(), {0, 3, 0});
    Skill13* fx = bomb->getComponent<Skill13>();
    // One frame for the bomb to start; it is added back as the + 1 when the arming time is
    // checked.
    frames(1);
    EXPECT_FALSE(fx->armed());
    float highestAfterContact = 0;
    bool fell = false;
    const int armedAfter = framesUntil([&] {
        const float vy = bomb->getComponent<Rigidbody>()->velocity().y;
        // The flag latches once the bomb is clearly falling. Upward speed counts only after that,
        // so it has to come from a bounce and not from the way the bomb was launched.
        fell = fell || vy < -1;
        if (fell && vy > 0) highestAfterContact = std::max(highestAfterContact, vy);
        return fx->armed();
    }, 200);
    EXPECT_NEAR((armedAfter + 1) * kFrameSeconds, Skill13::kArmingSeconds, 1.5f * kFrameSeconds);
    EXPECT_GT(highestAfterContact, 1.0f) << "it bounced off the tank below";
    // The bomb has touched this tank before arming, and such contacts must neither set it off nor
    // cost health.
    EXPECT_EQ(lost(*below), 0);
}

TEST_F(SkillEffects, AnArmedBouncingBombBlastsThirtyUnitsAround) {
    CompetitorHealth* struck = competitor({0, 0.5f, 0});
    CompetitorHealth* far = competitor({29, 0.5f, 0});
    CompetitorHealth* tooFar = competitor({-31.5f, 0.5f, 0});
    settle();
    GameObject* bomb = spawn(SkillShotTemplates::bounceBomb(), {0, 6, 0});
    bomb->getComponent<Rigidbody>()->setUseGravity(false);  // held in the air until it arms
    Ref<GameObject> watch = bomb;
    frames(1);
    ASSERT_FALSE(bomb->getComponent<Skill13>()->armed());
    ASSERT_GE(framesUntil([&] { return bomb->getComponent<Skill13>()->armed(); }, 120), 0);
    // Arming comes at 1.5 s of a 2 s life, which leaves about 30 frames. From height 6 at 20 units
    // a second the bomb needs less than 0.3 s to reach the tank, so it blasts on contact before
    // its life runs out.
    bomb->getComponent<Rigidbody>()->setVelocity({0, -20, 0});
    ASSERT_GE(framesUntil([&] { return !watch; }, 30), 0);
    EXPECT_EQ(lost(*struck), 20);
    EXPECT_EQ(lost(*far), 20);
    EXPECT_EQ(lost(*tooFar), 0);
}

// ---------------------------------------------------------------------------------------------
// The push
// ---------------------------------------------------------------------------------------------
TEST_F(SkillEffects, ThePushShovesThePlayerTooAndItsDragComesBack) {
    CompetitorHealth* struck = competitor({0, 0.5f, 0});
    TankHealth* p = player({0, 0.5f, 3});
    Rigidbody* body = p->getComponent<Rigidbody>();
    // A kinematic body ignores forces, so the player has to be made dynamic for the push to show.
    // Without gravity and with its height and rotation frozen, it can only slide level.
    body->setIsKinematic(false);
    body->setUseGravity(false);
    body->setConstraints(kFreezePositionY | kFreezeRotation);
    // It must differ from Skill17::kBrakeDrag, or the wait for the drag to return would end at
    // once and measure nothing.
    constexpr float kOwnDrag = 4.0f;
    body->setDrag(kOwnDrag);
    settle();
    Ref<GameObject> watch = spawn(SkillShotTemplates::pushBullet(), {0, 0.5f, -2.5f}, {0, 0, 10});
    ASSERT_GE(framesUntil([&] { return !watch; }, 30), 0);
    EXPECT_EQ(lost(*struck), 15);
    EXPECT_EQ(lost(*p), 0) << "pushed, not damaged";
    // The brake is already on by the frame in which the shell disappears, and the body's own
    // values have been replaced.
    EXPECT_FLOAT_EQ(body->drag(), Skill17::kBrakeDrag);
    EXPECT_FLOAT_EQ(body->angularDrag(), Skill17::kBrakeAngularDrag);
    frames(2);
    EXPECT_GT(body->velocity().z, 0.1f) << "away from the blast";
    // Exact comparison works because the stored value is put back as it was, not eased towards.
    const int back = framesUntil([&] { return body->drag() == kOwnDrag; }, 120);
    // The two frames run above are not part of this count, hence the wider tolerance of three
    // frames.
    EXPECT_NEAR(back * kFrameSeconds, PushedBody::kRecoverySeconds, 3 * kFrameSeconds);
    // The test never sets the angular drag, so 0.05 is the value the body had before the push.
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
    // PushedBody leaves the tank by the frame after it has restored the drag, so later pushes find
    // no old one.
    frames(1);
    EXPECT_EQ(p->getComponent<PushedBody>(), nullptr);
}

TEST_F(SkillEffects, ABodyPushedTwiceGetsItsOwnDragBackNotTheBrake) {
    CompetitorHealth* struck = competitor({0, 0.5f, 0});
    TankHealth* p = player({0, 0.5f, 3});
    Rigidbody* body = p->getComponent<Rigidbody>();
    body->setIsKinematic(false);
    body->setUseGravity(false);
    body->setConstraints(kFreezePosition | kFreezeRotation);  // it stays in reach of the second push
    body->setDrag(2.0f);
    settle();
    for (int shot = 0; shot < 2; ++shot) {
        Ref<GameObject> watch = spawn(SkillShotTemplates::pushBullet(), {0, 0.5f, -2.5f}, {0, 0, 10});
        ASSERT_GE(framesUntil([&] { return !watch; }, 30), 0);
        // If the second push took the current drag for the body's own, it would save the brake
        // value, and the body would stay braked for good. The drag of 2 checked at the end rules
        // that out.
        frames(10);  // the second push comes while the first still brakes
    }
    frames(60);
    EXPECT_FLOAT_EQ(body->drag(), 2.0f);
    // Both shells hit the competitor for 15 each, which shows that the second push really took
    // place.
    EXPECT_EQ(lost(*struck), 30);
}

// ---------------------------------------------------------------------------------------------
// The blood shot
// ---------------------------------------------------------------------------------------------
struct BloodCase {
    const char* what;
    int startingHealth, currentHealth;
    int competitors;      // within the blast, the struck one first
    bool shielded;        // the struck competitor's one-hit shield is up
    bool shooterOut;      // the shooter's tank is out of play
    int healthAfter;
    std::vector<std::string> popups;
};

// The heal is 20 for each drained tank, capped at the starting health: 140 + 20 stops at 150, and
// two tanks take 100 to 140. The popup shows the nominal "+20" even when the cap swallows part of
// it, but none appears for a shooter already at full health. A shield that takes the hit, or a
// shooter out of play, means no heal.
TEST_F(SkillEffects, TheBloodShotHealsItsShooterByTwentyForEachTankItDrains) {
    const BloodCase cases[] = {
        {"hurt shooter", 150, 100, 1, false, false, 120, {"+20"}},
        {"nearly full", 150, 140, 1, false, false, 150, {"+20"}},
        {"full health", 150, 150, 1, false, false, 150, {}},
        {"two drained", 150, 100, 2, false, false, 140, {"+20", "+20"}},
        {"shield took it", 150, 100, 1, true, false, 100, {}},
        {"shooter dead", 150, 100, 1, false, true, 100, {}},
    };
    for (const BloodCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The canvas is made before Initialize is called. Each row makes its own, and the popups
        // are read back from its children.
        GameObject* messages = UiFactory::canvas(engine, FloatingTextController::kCanvasName, nullptr, 5);
        FloatingTextController::Initialize();
        // Twelve units behind the struck tank and well outside the blast radius of 5, so the
        // shooter's health can change only through the heal.
        TankHealth* shooter = player({0, 0.5f, -12});
        std::vector<CompetitorHealth*> drained;
        // They stand 3 units apart, so a second tank is inside the radius of 5 while the shell
        // strikes the first.
        for (int i = 0; i < c.competitors; ++i) drained.push_back(competitor({i * 3.0f, 0.5f, 0}));
        settle();
        // Written after settle, so that these are the last values set before the shot.
        shooter->m_StartingHealth = c.startingHealth;
        shooter->m_CurrentHealth = c.currentHealth;
        if (c.shielded) giveShield(*drained[0], false);
        if (c.shooterOut) shooter->gameObject().setActive(false);
        GameObject* shell = spawn(SkillShotTemplates::bloodBullet(), {0, 0.5f, -2.5f}, {0, 0, 10});
        // The heal goes to the tank named here, so it has to be set before the shell makes
        // contact.
        shell->getComponent<Skill18>()->targetTransform = &shooter->transform();
        Ref<GameObject> watch = shell;
        ASSERT_GE(framesUntil([&] { return !watch; }, 30), 0);
        EXPECT_EQ(shooter->m_CurrentHealth, c.healthAfter);
        EXPECT_EQ(lost(*drained[0]), c.shielded ? 0 : 5);
        std::vector<std::string> shown;
        for (Transform* t : messages->transform().children())
            if (t->gameObject().getComponent<FloatingText>())
                shown.push_back(t->child(0)->gameObject().getComponent<Text>()->text());
        EXPECT_EQ(shown, c.popups);
        // The marks: one on the shooter and one on the struck tank for each drained tank.
        const bool healedAny = !c.shielded && !c.shooterOut;
        // The marks do not depend on health actually gained: a shooter at full health gets its
        // mark with no popup. Only the shield and the absent shooter suppress them.
        EXPECT_EQ(shooter->transform().find("BloodPlus(Clone)") != nullptr, healedAny);
        EXPECT_EQ(drained[0]->transform().find("BloodMinus(Clone)") != nullptr, healedAny);
        clearStage();
    }
}

TEST_F(SkillEffects, TheBloodMarksRemoveThemselvesAfterThreeSecondsEvenWithoutASound) {
    GameObject* plus = spawn(SkillShotTemplates::bloodPlus(), {0, 1, 0});
    Ref<GameObject> watch = plus;
    // A mark whose sound source is gone.
    engine.destroy(static_cast<Component*>(plus->getComponent<AudioSource>()));
    const int lasted = framesUntil([&] { return !watch; }, 400);
    EXPECT_NEAR(lasted * kFrameSeconds, Skill18Effect::kLifetime, 1.5f * kFrameSeconds);
    Ref<GameObject> start = spawn(SkillShotTemplates::effStartTele(), {0, 1, 0});
    EXPECT_NEAR(framesUntil([&] { return !start; }, 200) * kFrameSeconds, Skill11Eff::kLifetime, 1.5f * kFrameSeconds);
}

// ---------------------------------------------------------------------------------------------
// The light beam
// ---------------------------------------------------------------------------------------------
TEST_F(SkillEffects, TheLightBeamHitsOnlyTheFirstTankItTouchesAndOnlyOnce) {
    CompetitorHealth* first = competitor({0, 0.5f, 6});
    CompetitorHealth* second = competitor({6, 0.5f, 0});
    settle();
    GameObject* cannonObject = engine.createObject("Turret");
    cannonObject->transform().setPosition({0, 0.5f, 0});
    GameObject* charge = engine.instantiate(SkillShotTemplates::fxSkLightBullet(), &cannonObject->transform());
    GameObject* beam = spawn(SkillShotTemplates::lightBullet(), {0, 0.5f, 0});
    // Parented to the turret so that turning the turret sweeps the beam along with it.
    beam->transform().setParent(&cannonObject->transform());
    beam->getComponent<Skill19>()->tankShotting = &cannonObject->transform();
    Ref<GameObject> watch = beam, chargeWatch = charge;
    frames(6);
    EXPECT_EQ(lost(*first), Skill19::kDamage);
    // Swept round onto the second.
    cannonObject->transform().setRotation(eulerToQuat({0, 90, 0}));
    frames(6);
    EXPECT_EQ(lost(*first), Skill19::kDamage) << "once";
    EXPECT_EQ(lost(*second), 0) << "only the first it touched";
    const int left = framesUntil([&] { return !watch; }, 60);
    // The 12 are the two runs of 6 frames already spent, so the sum is the beam's whole life.
    EXPECT_NEAR((left + 12) * kFrameSeconds, Skill19::kLifetime, 1.5f * kFrameSeconds);
    EXPECT_FALSE(chargeWatch) << "the charge goes with it";
    EXPECT_EQ(releasedBursts(), 1) << "its flash stays where it reached";
}

// A one-hit shield the beam touches is used up even after the beam has dealt its hit.
TEST_F(SkillEffects, TheLightBeamUsesUpAOneHitShieldItTouchesAfterItsHit) {
    CompetitorHealth* first = competitor({0, 0.5f, 6});
    TankHealth* p = player({6, 0.5f, 0});
    settle();
    // This flag is the shield of the player's tank, which stands where the beam will be turned
    // after it has spent its hit.
    GeneralScript::shield1 = true;
    GameObject* beam = spawn(SkillShotTemplates::lightBullet(), {0, 0.5f, 0});
    frames(3);
    EXPECT_EQ(lost(*first), Skill19::kDamage);
    beam->transform().setRotation(eulerToQuat({0, 90, 0}));
    frames(3);
    EXPECT_FALSE(GeneralScript::shield1);
    // The beam's one hit has gone to the competitor, so touching the player uses up the shield and
    // costs no health.
    EXPECT_EQ(lost(*p), 0);
}

TEST_F(SkillEffects, TheLightBeamDrawsToWhatItHitsOrToItsFarEnd) {
    CompetitorHealth* c = competitor({0, 0.5f, 6});
    settle();
    GameObject* beam = spawn(SkillShotTemplates::lightBullet(), {0, 0.5f, 0});
    frames(2);
    LineRenderer* line = beam->getComponent<LineRenderer>();
    // The tank's centre is at z = 6 and its box reaches 1 unit towards the beam, so the line
    // should end at 5.
    EXPECT_NEAR(line->position(1).z, 6 - 1.0f, 0.05f) << "the near face of the box";
    engine.destroy(&c->gameObject());
    frames(2);
    // With nothing in the way the end point moves out to the full length of 10 units, so the line
    // is worked out again while the beam lives and not only at its start.
    EXPECT_NEAR(glm::distance(line->position(1), line->position(0)), 10.0f, 1e-3f);
}

// ---------------------------------------------------------------------------------------------
// The bomber plane
// ---------------------------------------------------------------------------------------------
TEST_F(SkillEffects, ThePlaneDropsEightBombsTwoTenthsApartAndLeavesAtTwoPointSeven) {
    GameObject* plane = spawn(SkillShotTemplates::plane(), {0, 30, 0});
    Skill14* bomber = plane->getComponent<Skill14>();
    Ref<GameObject> watch = plane;
    std::vector<int> dropped;
    int frame = 0;
    int lastCount = 0;
    // Stepping one frame at a time ties each drop to its frame. The cap of 300 frames is 5 s, well
    // past the plane's life.
    while (frame < 300) {
        frames(1);
        ++frame;
        // The component dies with the plane, so its counter may not be read once the Ref is empty.
        if (!watch) break;
        if (bomber->timesBomb > lastCount) {
            lastCount = bomber->timesBomb;
            dropped.push_back(frame);
        }
    }
    ASSERT_EQ(dropped.size(), 8u);
    // The first bomb is due after 0.2 s (frame 12) and the eighth after 1.6 s (frame 96). The
    // plane then flies on empty until 2.7 s, about frame 162.
    for (size_t i = 0; i < dropped.size(); ++i) EXPECT_NEAR(dropped[i] * kFrameSeconds, 0.2f * (i + 1), 1.5f * kFrameSeconds) << i;
    EXPECT_NEAR(frame * kFrameSeconds, Skill14::kLifetime, 1.5f * kFrameSeconds);
}

TEST_F(SkillEffects, ThePlanesBombsLeaveTheDropPointAtFifteenWithTheTagTheyAreGiven) {
    for (const std::string& tag : {std::string(), std::string(Tags::kShellPlayer)}) {
        SCOPED_TRACE(tag);
        GameObject* plane = spawn(SkillShotTemplates::plane(), {0, 30, 0});
        Skill14* bomber = plane->getComponent<Skill14>();
        bomber->bombTag = tag;
        // Stops on the frame of the first drop. The next is 12 frames later, so exactly one bomb
        // exists and its velocity is still the one it was released with.
        ASSERT_GE(framesUntil([&] { return bomber->timesBomb == 1; }, 30), 0);
        std::vector<Skill16*> bombs = engine.findObjectsOfType<Skill16>();
        ASSERT_EQ(bombs.size(), 1u);
        // An empty bombTag leaves the bomb with the engine's "Untagged" rather than an empty tag.
        EXPECT_EQ(bombs[0]->gameObject().tag(), tag.empty() ? "Untagged" : tag);
        const glm::vec3 v = bombs[0]->getComponent<Rigidbody>()->velocity();
        EXPECT_NEAR(glm::length(v), Skill14::kBombSpeed, 1e-3f);
        // The dot product of two unit vectors is 1 only when they point the same way, so this
        // checks direction separately from speed.
        EXPECT_NEAR(glm::dot(glm::normalize(v), bomber->fileBomb->forward()), 1.0f, 1e-4f);
        clearStage();
    }
}

} // namespace
} // namespace ta::shelltest
