// The explosive members of the bullet family: their damage at start, their bursts at the end of
// range, their blasts on contact and the bouncing bomb's timing.
#include "projectiles/FxBullet.h"

#include <functional>
#include <memory>

#include "ShellArena.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "projectiles/ShellExplosion.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"

namespace ta::shelltest {
namespace {

// Bullets are made by the arena's shell helper, and most tests call onTriggerEnter themselves
// after settling, which fixes the moment and the order of contacts instead of leaving them to the
// physics step.
class FxBulletTest : public ShellArena {};

using MakeBullet = std::function<ExplosiveBullet*(FxBulletTest&, const glm::vec3&)>;

// One row of the damage table: mode and level go into the global battle state, the shooter's
// fields onto the bullet, and damage is what the bullet must hold after its first frame.
struct DamageCase {
    const char* name;
    int mode, level;
    bool isPlayer, boss;
    int idTank;
    MakeBullet make;
    int damage;
};

class FxBulletDamageTest : public FxBulletTest {
public:
    // Turns a bullet type into a plain callable, so that tables can list different types side by
    // side.
    template <class Member>
    static MakeBullet maker() {
        // The downcast holds only when the caller's fixture is FxBulletDamageTest or derives from
        // it; tests that use these tables must therefore be declared on that fixture, not on
        // FxBulletTest.
        return [](FxBulletTest& t, const glm::vec3& p) -> ExplosiveBullet* { return static_cast<FxBulletDamageTest&>(t).make<Member>(p); };
    }
    template <class Member>
    Member* make(const glm::vec3& p) { return shell<Member>(p); }
};

// A progress file whose tank damages differ from the defaults, so a record lookup shows.
constexpr int kUpgradedDamage = 77;

TEST_F(FxBulletDamageTest, DamageAtStartFollowsShooterAndBattleKind) {
    gameInfor upgraded = DefaultProgress::record();
    // Adding the id gives each tank its own figure, so reading the wrong tank's record would show
    // too: type 3 gives 80 and type 8 gives 85.
    for (auto& t : upgraded.tankInfor) t.damage = kUpgradedDamage + t.id;
    ASSERT_TRUE(ProgressFile(folder.path()).write(upgraded));

    // Only the deathmatch competitor and the player take their damage from the progress record.
    // The campaign competitors and the menu battle get figures below 77, which the record written
    // above could not give. A boss deals one and a half times the usual amount: 24 becomes 36 for
    // type 0 at level 7.
    const DamageCase cases[] = {
        {"type 0, campaign level 7", 2, 7, false, false, 0, maker<FxBullet1>(), 24},
        {"type 0, campaign level 7, boss", 2, 7, false, true, 0, maker<FxBullet1>(), 36},
        {"type 2, campaign level 0", 2, 0, false, false, 2, maker<FxBullet2>(), 5},
        {"type 7, campaign level 10, boss", 2, 10, false, true, 7, maker<FxBullet7>(), 64},
        {"type 3, deathmatch competitor", 1, 5, false, false, 3, maker<FxBullet8>(), kUpgradedDamage + 3},
        {"type 8, player in a campaign level", 2, 30, true, false, 8, maker<FxBullet10>(), kUpgradedDamage + 8},
        {"type 4, menu battle level 2", 0, 2, false, false, 4, maker<FxBullet4>(), 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralScript::modePlayer = c.mode;
        GeneralScript::numSelectedLevel = c.level;
        ExplosiveBullet* b = c.make(*this, {0, 5, 0});
        // Shooter fields must be in place before the first frame, because the damage is worked out
        // when the bullet starts.
        b->isPlayer = c.isPlayer;
        b->bossBullet = c.boss;
        b->idTank = c.idTank;
        engine.frame(kFrame);
        EXPECT_EQ(b->m_MaxDamage, c.damage);
        engine.destroy(&b->gameObject());
        engine.frame(kFrame);
    }
}

// At campaign level 0 a type 2 bullet deals 5, so five contacts must add up to 25. A hit lost
// because another bullet struck in the same frame would leave the total short.
TEST_F(FxBulletTest, EachOfFiveBulletsDealsItsOwnDamage) {
    GeneralScript::setMode(BattleMode::Campaign);
    GeneralScript::numSelectedLevel = 0;
    TankHealth* p = player();
    std::vector<FxBullet2*> volley;
    for (int i = 0; i < 5; ++i) {
        volley.push_back(shell<FxBullet2>({0.2f * i, 0.5f, 1.6f}));
        volley.back()->idTank = 2;
    }
    settle();
    for (FxBullet2* b : volley) b->onTriggerEnter(colliderOf(*p));
    EXPECT_EQ(lost(*p), 25);
}

// Times are in seconds: the bullet must still exist at the first and be gone by the second.
struct RangeCase {
    const char* name;
    MakeBullet make;
    double aliveAt, goneAt;
};

TEST_F(FxBulletDamageTest, EndOfRangeBurstsInTheAirAndDamagesNobody) {
    const RangeCase cases[] = {
        {"type 0", maker<FxBullet1>(), 0.28, 0.32},
        {"type 2", maker<FxBullet2>(), 0.24, 0.28},
        {"type 7", maker<FxBullet7>(), 0.28, 0.32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two tanks stand 1.5 units to either side, close enough that a burst which did damage
        // would be expected to show on them.
        CompetitorHealth* nearby = competitor({1.5f, 0.5f, 0});
        TankHealth* p = player({-1.5f, 0.5f, 0});
        ExplosiveBullet* b = c.make(*this, {0, 0.5f, 0});
        Ref<GameObject> bulletObject = &b->gameObject();
        settle();
        // Held separately because the bullet is destroyed by the time the burst is examined; the
        // particles must outlive it.
        Ref<ParticleSystem> particles = b->m_ExplosionParticles;
        engine.runFor(c.aliveAt - kFrame);
        ASSERT_TRUE(bulletObject);
        EXPECT_FALSE(b->hasBurst());
        // Runs only the 0.04 s between the two limits, so the end of range has to fall inside that
        // window.
        engine.runFor(c.goneAt - c.aliveAt);
        EXPECT_FALSE(bulletObject);
        ASSERT_TRUE(particles) << "the burst is shown";
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_EQ(lost(*nearby), 0);
        EXPECT_EQ(lost(*p), 0);
        // Both tanks are cleared away so that the next row starts with its own pair only.
        engine.destroy(&nearby->gameObject());
        engine.destroy(&p->gameObject());
        engine.frame(kFrame);
    }
}

// Bursts follow the game's sound rule, and only members with a burst sound make one; the plain
// shell's explosion sounds whatever the setting.
TEST_F(FxBulletDamageTest, BurstSoundFollowsTheSoundRule) {
    struct Case {
        const char* name;
        MakeBullet make;
        int mode;
        bool soundOn;
        bool heard;
    };
    // A burst is heard only when three things hold together: the battle is not the menu one, sound
    // is on, and the member has a burst sound. Each silent row breaks just one of them.
    const Case cases[] = {
        {"type 5, deathmatch, sound on", maker<FxBullet5>(), 1, true, true},
        {"type 5, deathmatch, sound off", maker<FxBullet5>(), 1, false, false},
        {"type 5, menu battle", maker<FxBullet5>(), 0, true, false},
        {"type 0 has no burst sound", maker<FxBullet1>(), 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralScript::modePlayer = c.mode;
        GeneralScript::onOffSound = c.soundOn;
        CompetitorHealth* target = competitor({0, 0.5f, 0});
        ExplosiveBullet* b = c.make(*this, {0, 0.5f, 1.6f});
        settle();
        ASSERT_TRUE(b->m_ExplosionAudio);
        // Taken before the contact, as the bullet may not be relied on after it bursts.
        Ref<AudioSource> sound = b->m_ExplosionAudio;
        b->onTriggerEnter(colliderOf(*target));
        EXPECT_EQ(sound->isPlaying(), c.heard);
        engine.destroy(&target->gameObject());
        engine.frame(kFrame);
    }
    // The mode is still deathmatch from the last row, so the sound setting is the only thing that
    // could silence this shell.
    GeneralScript::onOffSound = false;
    CompetitorHealth* target = competitor({0, 0.5f, 0});
    auto* plain = shell<ShellExplosion>({0, 0.5f, 1.6f});
    settle();
    Ref<AudioSource> sound = plain->m_ExplosionAudio;
    plain->onTriggerEnter(colliderOf(*target));
    EXPECT_TRUE(sound && sound->isPlaying()) << "the plain shell ignores the sound setting";
}

TEST_F(FxBulletTest, HomingShellLivesUntilItsFirstContact) {
    auto* b = shell<FxBullet10>({0, 5, 0});
    Ref<GameObject> bulletObject = &b->gameObject();
    // Five seconds is far beyond the 0.32 s by which the ranged types above are gone, so no range
    // limit of that kind applies here.
    engine.runFor(5.0);
    EXPECT_TRUE(bulletObject);
}

// A competitor's bullet bursting on a deathmatch competitor hurts every competitor close by,
// its own shooter included, and never the player.
TEST_F(FxBulletTest, BurstOnACompetitorHurtsEveryCompetitorCloseByButNeverThePlayer) {
    struct Case {
        const char* name;
        int mode;
        const char* tag;
        const char* shellTag;
    };
    const Case cases[] = {
        {"deathmatch", 1, "CompetitorMode1", "Untagged"},
        {"campaign, player's bullet", 2, "CompetitorMode2", "ShellPlayer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralScript::modePlayer = c.mode;
        CompetitorHealth* struck = competitor({0, 0.5f, 0}, c.tag);
        // The second competitor and the player stand equally far from the burst on opposite sides,
        // so distance cannot explain why one is hurt and the other is not.
        CompetitorHealth* shooter = competitor({3, 0.5f, 0}, c.tag);
        TankHealth* p = player({-3, 0.5f, 0});
        auto* b = shell<FxBullet8>({0, 0.5f, 1.6f}, c.shellTag);
        b->idTank = 3;
        // Derived from the tag so that the flag and the tag never disagree about who fired.
        b->isPlayer = std::string(c.shellTag) == "ShellPlayer";
        settle();
        // Read after settling, once the start has set it. The check that it is positive keeps the
        // comparisons below from passing on zero damage.
        const int damage = b->m_MaxDamage;
        ASSERT_GT(damage, 0);
        b->onTriggerEnter(colliderOf(*struck));
        EXPECT_EQ(lost(*struck), damage);
        // The bystander loses as much as the tank that was struck: the blast does not weaken over
        // this distance.
        EXPECT_EQ(lost(*shooter), damage);
        EXPECT_EQ(lost(*p), 0);
        for (Component* t : std::initializer_list<Component*>{struck, shooter, p}) engine.destroy(&t->gameObject());
        engine.frame(kFrame);
    }
}

// The player's turret rides apart from its tank with the tank's tag but no health of its own.
TEST_F(FxBulletTest, PlayerTaggedBodyWithoutHealthIsSkippedAndThePlayerStillHit) {
    TankHealth* p = player({0, 0.5f, 0});
    // This body shares the player's tag and stands within the blast, so the search for tanks meets
    // an object with no health to reduce. That must neither stop the search nor use up the
    // player's hit.
    GameObject* turret = tankBody("Turret", "Player", {1, 1.5f, 0});
    auto* bullet = shell<FxBullet7>({0, 0.5f, 1.6f});
    bullet->idTank = 7;
    settle();
    ASSERT_EQ(turret->getComponent<TankHealth>(), nullptr);
    bullet->onTriggerEnter(colliderOf(*p));
    EXPECT_EQ(lost(*p), bullet->m_MaxDamage);
}

// Neither the tank that is struck nor the one 2 units away loses health, so the rule covers direct
// contact and blast alike.
TEST_F(FxBulletTest, MenuBattleCompetitorsAreNeverDamagedByBullets) {
    GeneralScript::setMode(BattleMode::Demo);
    CompetitorHealth* a = competitor({0, 0.5f, 0}, "CompetitorMode0");
    CompetitorHealth* b = competitor({2, 0.5f, 0}, "CompetitorMode0");
    auto* bullet = shell<FxBullet1>({0, 0.5f, 1.6f});
    settle();
    bullet->onTriggerEnter(colliderOf(*a));
    EXPECT_EQ(lost(*a), 0);
    EXPECT_EQ(lost(*b), 0);
}

TEST_F(FxBulletTest, ScenerySmashedAndStonesWornDownExceptByTheBomb) {
    GameObject* scenery = engine.createObject("Fence");
    scenery->setTag("BrokenTerrain");
    scenery->addComponent<BoxCollider>();
    Ref<GameObject> sceneryRef = scenery;
    HealthStones* rock = stone({5, 0.5f, 0});

    auto* bullet = shell<FxBullet1>({0, 0.5f, 1.6f});
    auto* bomb = shell<FxBullet4>({5, 0.5f, 1.6f});
    auto* other = shell<FxBullet5>({5, 0.5f, 1.6f});
    settle();
    bullet->onTriggerEnter(*scenery->getComponent<BoxCollider>());
    // The bomb goes first, while the stone is at its full 100, so any wear from it would show. The
    // other bullet then takes off 50, which proves that the stone can be worn down at all.
    bomb->onTriggerEnter(colliderOf(*rock));
    EXPECT_EQ(rock->m_CurrentHealth, 100) << "the bouncing bomb leaves stones alone";
    other->onTriggerEnter(colliderOf(*rock));
    EXPECT_EQ(rock->m_CurrentHealth, 50);
    // Smashed scenery is checked after a frame, when its destruction has taken effect.
    engine.frame(kFrame);
    EXPECT_FALSE(sceneryRef);
}

TEST_F(FxBulletTest, BombBouncesBeforeItArmsAndVanishesQuietlyAtTwoSeconds) {
    ground();
    auto* dropped = shell<FxBullet4>({0, 1.0f, 0});
    auto* floating = shell<FxBullet4>({20, 5.0f, 0});
    // The colliders are replaced by capsules marked as triggers, so the bomb itself has to make
    // them solid at start; a trigger would fall through the ground instead of bouncing.
    for (FxBullet4* b : {dropped, floating}) {
        b->gameObject().getComponent<SphereCollider>()->setEnabled(false);
        b->gameObject().addComponent<CapsuleCollider>()->setIsTrigger(true);
    }
    // Gravity is switched on for the dropped bomb only. The floating one stays clear of the ground
    // and shows what happens when nothing is touched.
    dropped->getComponent<Rigidbody>()->setUseGravity(true);
    Ref<GameObject> droppedRef = &dropped->gameObject();
    Ref<GameObject> floatingRef = &floating->gameObject();
    engine.frame(kFrame);
    Ref<ParticleSystem> particles = floating->m_ExplosionParticles;
    EXPECT_FALSE(dropped->armed()) << "solid from start, whatever the template says";

    // The runs add up to 1.2, 1.35, 1.85 and 2.05 s after the first frame, placing checks on both
    // sides of the arming at 1.3 s and the end at 2 s.
    engine.runFor(1.2);
    ASSERT_TRUE(droppedRef) << "touching the ground before 1.3 s is a bounce";
    EXPECT_FALSE(dropped->hasBurst());
    EXPECT_GT(dropped->transform().position().y, 0.0f) << "it rests on the ground, not in it";

    engine.runFor(0.15);
    EXPECT_TRUE(floating->armed());
    EXPECT_FALSE(droppedRef) << "armed on the ground, it goes off";

    engine.runFor(0.5);
    ASSERT_TRUE(floatingRef);
    EXPECT_FALSE(floating->hasBurst());
    engine.runFor(0.2);
    EXPECT_FALSE(floatingRef) << "gone 2 s after start";
    // Particles left behind would mean a burst, as in the end-of-range test; here they go with the
    // bomb.
    EXPECT_FALSE(particles) << "without a burst";
}

TEST_F(FxBulletTest, BulletFiredAtTheShooterSideDamagesThroughThePhysicsStep) {
    ground();
    TankHealth* p = player({0, 0.5f, 0});
    auto* b = shell<FxBullet10>({0, 0.5f, 8});
    b->idTank = 8;
    Ref<GameObject> bulletObject = &b->gameObject();
    settle();
    // Kept before the flight, because the bullet no longer exists when the loss is compared.
    const int damage = b->m_MaxDamage;
    // At 20 units a second the 8 units to the player take at most 0.4 s, well inside the 0.6 s
    // run. The contact is raised by the physics step, not by a direct call.
    b->getComponent<Rigidbody>()->setVelocity({0, 0, -20});
    engine.runFor(0.6);
    EXPECT_FALSE(bulletObject);
    EXPECT_EQ(lost(*p), damage);
}

} // namespace
} // namespace ta::shelltest
