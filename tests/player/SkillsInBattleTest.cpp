// Skills inside the real deathmatch scene: choosing on the panel opens the HUD buttons, the keys
// press them, nothing of one battle's skills carries into the next, and fewer than three owned
// skills still give a battle.
#include <gtest/gtest.h>

#include "../platform/FrameSteps.h"
#include "../platform/TempFolder.h"
#include "ai/CompetitorShooting.h"
#include "battle/GameManager.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/LevelTable.h"
#include "state/DefaultProgress.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/ChooseSkills.h"
#include "player/ItemSkill.h"
#include "player/PlayerSkills.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

// Loads real scenes in a headless run and checks the skills from the outside, through the panel,
// the HUD slots, the keys and the flags in GeneralScript. A test usually calls load() to write a
// progress record and open MainGame, then chooses skills by tapping the panel or by setting
// chooseSkill1 to 3 directly, and waits in untilPlaying() until round 1 has no message left. The
// results are read from the static flags and counters, which outlive an engine, so they are
// restored before and after every test. The campaign test builds its own engine, because load()
// opens only the deathmatch.
class SkillsInBattle : public ::testing::Test {
protected:
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        Preferences::setCurrent(&prefs);
    }
    // The order matters: the engine goes first, while the preferences it may use are still
    // current, and the statics are restored last, so that nothing written during its teardown
    // stays behind.
    void TearDown() override {
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }
    // The record must be on disk before the engine starts, since the scene reads its skills from
    // that folder. A failed ASSERT in here leaves only load(), not the test that called it.
    void load(const std::vector<int>& owned = {0, 2, 3, 5}) {
        gameInfor game = DefaultProgress::record();
        // Here isLock set to true marks a skill as owned: with {3}, skill 3 gets true and every
        // other one false.
        for (skillInfor& s : game.skillInfor) s.isLock = std::find(owned.begin(), owned.end(), s.id) != owned.end();
        EXPECT_TRUE(ProgressFile(folder.path()).write(game));
        engine = std::make_unique<Engine>([&] { EngineConfig c; c.dataFolder = folder.path(); return c; }());
        GameContent::registerAll(*engine);
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
        frames(1);
    }
    GameManager& gm() { return *GameManager::Instance(); }
    PlayerSkills& skills() { return *PlayerSkills::Instance(); }
    ChooseSkills& panel() { return *gm().chooseSkills->getComponent<ChooseSkills>(); }
    void frames(int n) { testing::runFrames(*engine, n); }
    template <class P>
    int framesUntil(P pred) {
        return testing::framesUntil(*engine, pred);
    }
    // Round 1 under way: the tanks are out of the round message and in play.
    void untilPlaying() { ASSERT_GE(framesUntil([&] { return gm().m_RoundNumber == 1 && gm().m_MessageText->text().empty(); }), 0); }

    // Declared before the engine, so both the preferences and the folder outlive it even without
    // TearDown.
    Preferences prefs;
    testing::TempFolder folder;
    std::unique_ptr<Engine> engine;
};

TEST_F(SkillsInBattle, ThreeItemsTappedOnThePanelOpenTheHudButtons) {
    load();
    // Deliberately not in ascending order: the slots must follow the order of the taps, so slot 0
    // holds skill 5.
    for (int id : {5, 0, 3}) panel().findItem(id)->getComponent<Button>()->click();
    frames(1);
    EXPECT_FALSE(gm().chooseSkills->activeSelf()) << "the battle starts at once";
    EXPECT_EQ(skills().timesOpened, 1);
    const int expected[] = {5, 0, 3};
    for (int i = 0; i < 3; ++i) {
        const Skill& slot = skills().skills[static_cast<size_t>(i)];
        EXPECT_EQ(slot.idSkill, expected[i]);
        EXPECT_TRUE(slot.ready());
        // The sprites are indexed by skill id, not by slot: slot 0 must show imgSkill[5].
        EXPECT_EQ(slot.imgSkill->sprite(), skills().imgSkill[static_cast<size_t>(expected[i])]);
    }
}

TEST_F(SkillsInBattle, KeysJKLPressTheThreeButtonsInACampaignLevelToo) {
    gameInfor game = DefaultProgress::record();
    for (skillInfor& s : game.skillInfor) s.isLock = true;
    EXPECT_TRUE(ProgressFile(folder.path()).write(game));
    // The level and the three skills are settled before the scene loads, as this test never
    // touches a choosing panel.
    LevelTable::selectLevel(0);
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 2;
    GeneralScript::chooseSkill3 = 3;
    engine = std::make_unique<Engine>([&] { EngineConfig c; c.dataFolder = folder.path(); return c; }());
    GameContent::registerAll(*engine);
    ASSERT_TRUE(engine->scenes().loadNow(CampaignScene::kName));
    BattleController& level = *GameManagerLevels::Instance();
    ASSERT_GE(framesUntil([&] { return level.m_RoundNumber == 1 && level.m_MessageText->text().empty(); }), 0);
    for (const char* key : {"j", "k", "l"}) {
        engine->input().pressKey(key);
        frames(1);
        engine->input().releaseKey(key);
    }
    // The release of "l" comes after the loop's last frame, so one more frame is needed for the
    // engine to see it.
    frames(1);
    EXPECT_EQ(GeneralScript::timesUseSkills, 3);
}

TEST_F(SkillsInBattle, KeysJKLPressTheThreeButtonsOnceTheTankIsInPlay) {
    load();
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 2;
    GeneralScript::chooseSkill3 = 3;
    frames(1);
    engine->input().pressKey("j");
    frames(1);
    EXPECT_EQ(GeneralScript::timesUseSkills, 0) << "the round message holds the tank back";
    // Without this release the key would still be down, and the loop below could not make a new
    // press of "j".
    engine->input().releaseKey("j");
    untilPlaying();
    for (const char* key : {"j", "k", "l"}) {
        engine->input().pressKey(key);
        frames(1);
        engine->input().releaseKey(key);
    }
    frames(1);
    EXPECT_EQ(GeneralScript::timesUseSkills, 3);
    // A count of three could also come from one slot used three times; three different flags show
    // that different skills ran.
    EXPECT_TRUE(GeneralScript::shield1);
    EXPECT_TRUE(GeneralScript::doubleSpeed);
    EXPECT_TRUE(GeneralScript::latencies);
}

// Flags left raised by a battle that was abandoned do not reach the next one, and the back
// button lowers them on the way out.
TEST_F(SkillsInBattle, NothingOfOneBattlesSkillsCarriesIntoTheNext) {
    GeneralScript::zoomTank = GeneralScript::bulletRain = GeneralScript::isSkill = GeneralScript::lightBullet = true;
    GeneralScript::timesUseSkills = 4;
    load();
    EXPECT_FALSE(GeneralScript::zoomTank || GeneralScript::bulletRain || GeneralScript::isSkill || GeneralScript::lightBullet);
    EXPECT_EQ(GeneralScript::timesUseSkills, 0);
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 2;
    GeneralScript::chooseSkill3 = 3;
    untilPlaying();
    // The effects are started directly, past the slots, so skill 1 can run here although load()
    // did not mark it as owned.
    skills().Skill1Click();
    skills().SwitchSkills(1);
    skills().SwitchSkills(9);
    gm().ClickBackStartGame();
    // Checked before any frame runs: the back button itself has to lower the flags, not the scene
    // change that is seen one frame later.
    EXPECT_FALSE(GeneralScript::shield1 || GeneralScript::shield2 || GeneralScript::isSkill || GeneralScript::twoChasingBullet);
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene");
}

TEST_F(SkillsInBattle, FewerThanThreeOwnedSkillsStillGiveABattle) {
    load({3});
    // The only owned skill is picked, which leaves two slots that no pick can fill.
    panel().PickSkills(3);
    const int took = framesUntil([&] { return skills().timesOpened == 1; });
    EXPECT_NEAR(took, 5 * 60, 2) << "the automatic choice ends the wait";
    EXPECT_FALSE(gm().chooseSkills->activeSelf());
    EXPECT_EQ(skills().skills[0].idSkill, 3);
    EXPECT_FALSE(skills().skills[1].enabled());
    EXPECT_FALSE(skills().skills[2].enabled());
    EXPECT_EQ(gm().m_RoundNumber, 1) << "the rounds go on";
    untilPlaying();
    // The press on the empty slot comes first and must not count; if it did, the total below would
    // be 2.
    skills().Skill2Click();
    skills().Skill1Click();
    EXPECT_EQ(GeneralScript::timesUseSkills, 1);
}

TEST_F(SkillsInBattle, NoOwnedSkillAtAllStillGivesABattle) {
    load({});
    EXPECT_GE(framesUntil([&] { return skills().timesOpened == 1; }), 0);
    for (const Skill& slot : skills().skills) EXPECT_FALSE(slot.enabled());
    untilPlaying();
}

TEST_F(SkillsInBattle, EveryNewRoundGivesTheFreshCompetitorsSkills) {
    load();
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 2;
    GeneralScript::chooseSkill3 = 3;
    untilPlaying();
    // With no competitor left the round is won, which is what brings on round 2 and its new tanks.
    for (Transform* c : gm().competitorNT->transform().children()) engine->destroy(&c->gameObject());
    ASSERT_GE(framesUntil([&] { return gm().m_RoundNumber == 2; }), 0);
    for (Transform* c : gm().competitorNT->transform().children()) {
        // The cannon sits on the turret, the second child of the hull, which is the root's first
        // child.
        const auto* cannon = c->child(0)->child(1)->gameObject().getComponent<CompetitorShooting>();
        ASSERT_NE(cannon, nullptr);
        EXPECT_GE(cannon->skillCompetitorAllMode, 0);
        EXPECT_LT(cannon->skillCompetitorAllMode, 19);
    }
}

} // namespace
} // namespace ta
