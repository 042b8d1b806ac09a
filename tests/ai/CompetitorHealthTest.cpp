// Competitor health: starting health per battle kind, the damage rules, kill and assist credit,
// the health bar, damage numbers, invisibility and death.
#include <gtest/gtest.h>

#include "CompetitorKit.h"
#include "platform/TempFolder.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/ProgressFile.h"
#include "state/SoundRuleCases.h"

namespace ta {
namespace {

using aitest::kFrame;

// Compared for exact equality, so the bar must show one of its two end colours and not a blend.
const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kRed{1, 0, 0, 1};

// Members are destroyed in reverse order, so the engine and its objects go first and `state` then
// restores the process-wide values; with the two swapped, tanks would be torn down after the
// reset.
struct CompetitorHealthFixture : ::testing::Test {
    aitest::CleanState state;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    GameObject* playerShell = nullptr;
    GameObject* otherShell = nullptr;

    // Credit hangs on the tag of the cause: one shell is tagged as the player's, the other stays
    // untagged and stands for a competitor's. A test of another battle kind changes the mode
    // before it makes its tank.
    void SetUp() override {
        GeneralScript::setMode(BattleMode::Deathmatch);
        playerShell = engine->createObject("PlayerShell");
        playerShell->setTag("ShellPlayer");
        otherShell = engine->createObject("CompetitorShell");
    }

    // The 1.5 second duration is what the death test outwaits with its 2 second run, and the clip
    // name is the one the sound test counts in the audio log.
    static Prefab explosionTemplate() {
        return Prefab("TankExplosion", [](GameObject& root) {
            root.addComponent<ParticleSystem>()->main().duration = 1.5f;
            root.addComponent<AudioSource>("TankExplosion");
        });
    }
    static Prefab floatingTextTemplate() {
        return Prefab("FloatingText", [](GameObject& root) { root.addComponent<TextMesh>(); });
    }

    // A competitor of type `type` with its bar, explosion and damage-number templates.
    CompetitorHealth* makeTank(int type, bool boss = false) {
        // The fields are filled inside the build, before the frame that starts the component,
        // because start reads the type and the boss flag to work out the health. The materials are
        // indexed by type, ten for types 0 to 9, so type 4 wears "Tank4".
        CompetitorHealth* health = nullptr;
        engine->build([&] {
            aitest::MiniTank t = aitest::miniTankLayout(*engine, "Competitor");
            t.turret->addComponent<CompetitorShooting>();
            health = t.root->addComponent<CompetitorHealth>();
            health->idTank = type;
            health->isBoss = boss;
            health->m_ExplosionPrefab = explosionTemplate();
            health->prefabFloatingText = floatingTextTemplate();
            GameObject* bar = engine->createObject("HealthBar", &t.root->transform());
            health->m_Slider = bar->addComponent<Slider>();
            health->m_FillImage = engine->createObject("Fill", &bar->transform())->addComponent<Image>();
            for (int i = 0; i < 10; ++i) health->materialTank.emplace_back("Tank" + std::to_string(i));
            health->materialInvisible = Material("Invisible");
        });
        engine->frame(kFrame);  // start
        return health;
    }

    // Both values are overwritten after the start frame, since start sets them itself from the
    // progress or the level. The bar is not told, so a test that looks at it calls SetHealthUI
    // first.
    CompetitorHealth* tankWithHealth(int health) {
        CompetitorHealth* h = makeTank(0);
        h->m_StartingHealth = health;
        h->m_CurrentHealth = health;
        return h;
    }

    // Numbers are matched by parent, so those of a tank from an earlier case do not mix in. A tank
    // that showed none gives an empty list.
    std::vector<std::string> damageNumbers(CompetitorHealth& h) {
        std::vector<std::string> out;
        for (TextMesh* t : engine->findObjectsOfType<TextMesh>())
            if (t->transform().parent() == &h.transform()) out.push_back(t->text());
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// Credit
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorHealthFixture, KillAndAssistCreditFollowsWhoseShotsTouchedAndFinishedTheTank) {
    // An amount of 0 stands for a hit that a shield absorbed; it still touches the tank.
    struct Hit {
        int amount;
        bool player;
    };
    struct Case {
        const char* what;
        std::vector<Hit> hits;
        int kills, assists, health;
        bool dead;
    };
    // Each tank starts at 40. In the first row the player's 30 leaves 10 and an assist; the second
    // 30 gives -20, and the assist is taken back as the kill is counted. Health is not clamped at
    // zero, which lets the last row show a hit after death: 40 - 45 - 10 = -15, still one kill.
    const Case cases[] = {
        {"player 30 on 40 then player 30: the assist becomes a kill", {{30, true}, {30, true}}, 1, 0, -20, true},
        {"player 30 on 40 leaves an assist", {{30, true}}, 0, 1, 10, false},
        {"a competitor finishes a tank the player hit: assist kept, no kill", {{30, true}, {30, false}}, 0, 1, -20, true},
        {"a shield-absorbed player hit still counts the assist", {{0, true}, {50, false}}, 0, 1, -10, true},
        {"only competitors' shots: no credit", {{20, false}, {30, false}}, 0, 0, -10, true},
        {"one player shot kills outright: a kill, no assist left", {{45, true}}, 1, 0, -5, true},
        {"a hit after death lowers health but kills no second time", {{45, true}, {10, true}}, 1, 0, -15, true},
    };
    // The counters are static and would carry over from the previous case, so they are cleared
    // before each tank.
    for (const Case& c : cases) {
        GeneralScript::pointKills = 0;
        GeneralScript::pointAssits = 0;
        CompetitorHealth* h = tankWithHealth(40);
        for (const Hit& hit : c.hits) h->TakeDamage(static_cast<float>(hit.amount), &(hit.player ? playerShell : otherShell)->transform());
        EXPECT_EQ(GeneralScript::pointKills, c.kills) << c.what;
        EXPECT_EQ(GeneralScript::pointAssits, c.assists) << c.what;
        EXPECT_EQ(h->m_CurrentHealth, c.health) << c.what;
        EXPECT_EQ(h->m_Dead, c.dead) << c.what;
        engine->frame(kFrame);  // the dead leave at the end of the frame
    }
}

TEST_F(CompetitorHealthFixture, ANullCauseCountsAsAnUntaggedOne) {
    // In deathmatch a hit counts whoever caused it, so 40 - 50 kills the tank, and with no tag to
    // look at neither counter moves.
    CompetitorHealth* h = tankWithHealth(40);
    h->TakeDamage(50, nullptr);
    EXPECT_TRUE(h->m_Dead);
    EXPECT_EQ(GeneralScript::pointKills, 0);
    EXPECT_EQ(GeneralScript::pointAssits, 0);
}

TEST_F(CompetitorHealthFixture, DeathExplodesOnceAndRemovesTheTankAtTheEndOfTheFrame) {
    CompetitorHealth* h = tankWithHealth(40);
    // Ref becomes empty when its object is destroyed, which lets the test ask about the tank and
    // the blast after they may have gone; a raw pointer could not be asked.
    Ref<GameObject> tank = &h->gameObject();
    Ref<ParticleSystem> blast = h->m_ExplosionParticles;
    ASSERT_TRUE(blast);
    EXPECT_FALSE(blast->gameObject().activeSelf());
    // The tank moves after start, when the blast already exists, so the blast has to take the
    // tank's place at the moment of death.
    h->transform().setPosition({3, 0, 4});
    h->TakeDamage(45, &playerShell->transform());
    EXPECT_TRUE(blast->gameObject().activeSelf());
    EXPECT_EQ(blast->transform().position(), glm::vec3(3, 0, 4));
    // Puts the blast's clock at 0.25 so that a restart by the second hit would show as a time of
    // 0. That hit may still use `h`, because the tank is not destroyed until the frame ends.
    blast->simulate(0.25f);
    h->TakeDamage(10, &playerShell->transform());
    EXPECT_FLOAT_EQ(blast->time(), 0.25f) << "the blast restarted";
    EXPECT_TRUE(tank) << "still in its container until the frame ends";
    engine->frame(kFrame);
    EXPECT_FALSE(tank);
    EXPECT_TRUE(blast) << "the blast outlives its tank";
    engine->runFor(2.0);
    EXPECT_FALSE(blast) << "and goes after its duration";
}

TEST_F(CompetitorHealthFixture, DeathSoundFollowsTheBattleKindAndTheSoundSwitch) {
    AudioService& audio = engine->service<AudioService>();
    audio.clips().add("TankExplosion", 1.0f);
    // Each row runs on a fresh tank, with the mode and the switch set before it is made. The frame
    // at the end of the loop removes the dead tank.
    for (const soundtest::SoundRuleCase& c : soundtest::kSoundRuleCases) {
        GeneralScript::modePlayer = c.mode;
        GeneralScript::onOffSound = c.sound;
        CompetitorHealth* h = tankWithHealth(40);
        h->healthCpt = 50;  // the menu battle's hits take the last stored amount
        // Cleared after the tank has started, so the plays and stops counted below come from the
        // death alone.
        audio.headless()->clearLog();
        h->TakeDamage(50, &playerShell->transform());
        ASSERT_TRUE(h->m_Dead) << "mode " << c.mode;
        EXPECT_EQ(audio.headless()->playCount("TankExplosion"), c.plays) << "mode " << c.mode << " sound " << c.sound;
        EXPECT_EQ(audio.headless()->stopCount("TankExplosion"), c.stops) << "mode " << c.mode << " sound " << c.sound;
        engine->frame(kFrame);
    }
}

TEST_F(CompetitorHealthFixture, ATankRemovedWithoutDyingTakesItsUnusedBlastAlong) {
    CompetitorHealth* h = tankWithHealth(40);
    Ref<ParticleSystem> blast = h->m_ExplosionParticles;
    // Destruction takes effect at the end of a frame, hence the frame before the check. The blast
    // outlives a tank that dies, so one that was never set off has to be removed along with its
    // tank or it would stay in the scene.
    engine->destroy(&h->gameObject());
    engine->frame(kFrame);
    EXPECT_FALSE(blast);
}

// ---------------------------------------------------------------------------------------------
// Damage by battle kind
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorHealthFixture, AmountByBattleKind) {
    struct Case {
        int mode;
        bool player;
        int lost;
        std::vector<std::string> numbers;
    };
    // A hit that counts takes 17 from 100 and shows "-17". One that takes nothing must show no
    // number either, not "-0".
    const Case cases[] = {
        {1, false, 17, {"-17"}},  // deathmatch: every hit counts
        {1, true, 17, {"-17"}},
        {2, true, 17, {"-17"}},   // campaign: only the player's shots
        {2, false, 0, {}},
        {0, true, 0, {}},         // background: the amount is the never-set last hit
    };
    for (const Case& c : cases) {
        GeneralScript::modePlayer = c.mode;
        CompetitorHealth* h = tankWithHealth(100);
        h->TakeDamage(17, &(c.player ? playerShell : otherShell)->transform());
        EXPECT_EQ(100 - h->m_CurrentHealth, c.lost) << "mode " << c.mode << " player " << c.player;
        EXPECT_EQ(damageNumbers(*h), c.numbers) << "mode " << c.mode << " player " << c.player;
        engine->destroy(&h->gameObject());
    }
}

TEST_F(CompetitorHealthFixture, AnEnlargedTankTakesHalfTheHitRoundedDown) {
    // Half of 25 is 12.5, cut to 12, so 100 becomes 88; the number shown is the halved amount, not
    // the shot's 25.
    CompetitorHealth* h = tankWithHealth(100);
    h->gameObject().getComponentInChildren<CompetitorShooting>()->checkZoomCpt = true;
    h->TakeDamage(25, &otherShell->transform());
    EXPECT_EQ(h->m_CurrentHealth, 88);
    EXPECT_EQ(damageNumbers(*h), std::vector<std::string>{"-12"});
}

// ---------------------------------------------------------------------------------------------
// Starting health
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorHealthFixture, CampaignStartingHealthByLevelTypeAndBoss) {
    struct Case {
        int level, type;
        bool boss;
        int health;
        float barMax;
    };
    // The boss rows come to one and a half times the plain ones, with the fraction cut: 200 gives
    // 300, and 575 gives 862.5, stored as 862. Levels run from 0 to 69, so 70 and -1 fall just
    // outside on either side; there the boss flag adds nothing and the bar keeps its maximum of 1.
    const Case cases[] = {
        {12, 4, false, 200, 200}, {12, 4, true, 300, 300}, {69, 9, false, 575, 575},
        {69, 9, true, 862, 862},  {0, 0, false, 50, 50},
        {70, 9, false, 150, 1},  // outside the campaign: the creation values stay
        {-1, 3, true, 150, 1},
    };
    GeneralScript::setMode(BattleMode::Campaign);
    for (const Case& c : cases) {
        // Set before the tank is made, because its start reads the level.
        GeneralScript::numSelectedLevel = c.level;
        CompetitorHealth* h = makeTank(c.type, c.boss);
        EXPECT_EQ(h->m_StartingHealth, c.health) << "level " << c.level << " type " << c.type << " boss " << c.boss;
        EXPECT_EQ(h->m_CurrentHealth, c.health);
        EXPECT_FLOAT_EQ(h->m_Slider->maxValue(), c.barMax);
        engine->destroy(&h->gameObject());
    }
}

TEST(CompetitorHealthStart, DeathmatchHealthIsTheProgressRecordOfTheTankType) {
    // The fixture's engine is built without a data folder, so this test makes its own, after the
    // progress file is in place. The engine is declared after the folder and is therefore
    // destroyed before it.
    aitest::CleanState state;
    testing::TempFolder folder;
    // Completing an empty record fills in all the tank entries, so index 3 exists. The entry
    // changed here and the tank's idTank must name the same type.
    gameInfor record = ProgressFile::completed({});
    record.tankInfor[3].blood = 321;
    ASSERT_TRUE(ProgressFile(folder.path()).write(record));
    EngineConfig cfg;
    cfg.dataFolder = folder.path();
    Engine engine(cfg);
    GeneralScript::setMode(BattleMode::Deathmatch);
    CompetitorHealth* h = nullptr;
    engine.build([&] {
        h = aitest::miniTankLayout(engine, "Competitor").root->addComponent<CompetitorHealth>();
        h->idTank = 3;
    });
    engine.frame(kFrame);
    EXPECT_EQ(h->m_StartingHealth, 321);
    EXPECT_EQ(h->m_CurrentHealth, 321);
}

TEST_F(CompetitorHealthFixture, WithoutAProgressFileADeathmatchTankStartsWithTheShippedRecord) {
    CompetitorHealth* h = makeTank(5);
    EXPECT_EQ(h->m_StartingHealth, ProgressFile::completed({}).tankInfor[5].blood);
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(h->m_StartingHealth, 0);
}

// ---------------------------------------------------------------------------------------------
// Bar and look
// ---------------------------------------------------------------------------------------------
TEST_F(CompetitorHealthFixture, TheBarTurnsToTheZeroColourAtTheFirstPointOfDamage) {
    CompetitorHealth* h = tankWithHealth(100);
    // Brings the bar in line with the 100 of 100 that was set after start. One point of damage
    // then leaves 99 of 100, where a blend by share of health would still be nearly green; the
    // test wants the plain zero colour.
    h->SetHealthUI();
    EXPECT_EQ(h->m_FillImage->color(), kGreen);
    h->TakeDamage(1, &otherShell->transform());
    EXPECT_EQ(h->m_FillImage->color(), kRed);
    EXPECT_FLOAT_EQ(h->m_Slider->value(), 99);
}

TEST_F(CompetitorHealthFixture, InvisibilityLastsFiveSecondsThenTheTypeLookReturns) {
    CompetitorHealth* h = makeTank(4);
    // Follows the child order of miniTankLayout: the hull is the root's first child, with its mesh
    // first and the turret second. The health bar is added to the root later, so it does not shift
    // these indices.
    MeshRenderer* hull = h->transform().child(0)->child(0)->gameObject().getComponent<MeshRenderer>();
    MeshRenderer* turret = h->transform().child(0)->child(1)->child(0)->gameObject().getComponent<MeshRenderer>();
    h->invisibleTank = true;
    // 4.9 seconds and then 0.2 more look at the tank just before and just after the five second
    // limit, at 4.9 and 5.1.
    engine->runFor(4.9);
    EXPECT_EQ(hull->material().name(), "Invisible");
    EXPECT_EQ(turret->material().name(), "Invisible");
    engine->runFor(0.2);
    EXPECT_FALSE(h->invisibleTank);
    EXPECT_EQ(hull->material().name(), "Tank4");
    EXPECT_EQ(turret->material().name(), "Tank4");
    h->TakeDamage(5, &otherShell->transform());
    EXPECT_EQ(h->m_CurrentHealth, h->m_StartingHealth - 5) << "an invisible tank can still be hit";
}

} // namespace
} // namespace ta
