// A battle played by keys only: the focus frame over the skill choice, the pause, the leave
// question and both results; escape and B step back from whatever shows on top, and on a result
// they press its way home.
#include <gtest/gtest.h>

#include <string>

#include "../platform/TempFolder.h"
#include "BattleSceneFixture.h"
#include "battle/BattlePause.h"
#include "battle/GameManager.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/LevelTable.h"
#include "content/StartScene.h"
#include "menu/MenuFocus.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/window/InputDevices.h"
#include "player/TankHealth.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

constexpr int kRefocusFrames = 600;  // the result's stars fly in before its buttons take the focus

struct PanelKeys : testing::BattleSceneFixture {
    testing::TempFolder folder;

    void openDeathmatch() {
        freshEngine(1, folder.path());
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
        GameManager::Instance()->m_NumRoundsToWin = 1;  // one round is enough to reach the result
        frames(2);  // the skill choice's pages laid out
    }
    // The first level with one competitor to beat.
    void openCampaign() {
        freshEngine(1, folder.path());
        LevelTable::selectLevel(0);
        GeneralScript::totalTankMode2 = 1;
        GeneralScript::totalBossMode2 = 0;
        GeneralScript::numAppearFirstTime = 1;
        ASSERT_TRUE(engine->scenes().loadNow(CampaignScene::kName));
        frames(2);
    }
    BattleController& battle() {
        if (GameManagerLevels* levels = GameManagerLevels::Instance()) return *levels;
        return *GameManager::Instance();
    }
    MenuFocus& focus() { return *engine->findObjectOfType<MenuFocus>(); }
    BattlePause& pause() { return *engine->findObjectOfType<BattlePause>(); }
    std::string focusedName() {
        Button* b = focus().focused();
        return b ? b->gameObject().name() : "<none>";
    }
    bool frameShown() { return focus().frame && focus().frame->activeSelf(); }
    void press(const std::string& key) {
        engine->input().pressKey(key);
        frames(1);
        engine->input().releaseKey(key);
        frames(1);
    }
    void pad(const char* button) {
        engine->input().setVirtualButton(button, true);
        frames(1);
        engine->input().setVirtualButton(button, false);
        frames(1);
    }
    // What the window does on the escape key.
    void escape() {
        engine->onPauseRequested();
        frames(1);
    }
    // Until the focus has settled on a button (a panel just shown is focused a moment later).
    std::string settledFocus() {
        framesUntil([&] { return focus().focused() != nullptr; }, kRefocusFrames);
        return focusedName();
    }
    bool inBattle() { return engine->scenes().activeSceneName() != StartScene::kName; }
    // The first three skills of the panel, each reached with the arrow keys and taken with return.
    void pickThreeSkillsByKeys() {
        for (int i = 0; i < 3; ++i) {
            press("right");
            ASSERT_EQ(focusedName(), "ItemSkill(Clone)") << "pick " << i;
            press("return");
        }
    }
    void expectFirstThreeSkillsInTheSlots() {
        const std::vector<int>& owned = battle().listSkillAccept;
        ASSERT_GE(owned.size(), 3u);
        EXPECT_EQ(GeneralScript::chooseSkill1, owned[0]);
        EXPECT_EQ(GeneralScript::chooseSkill2, owned[1]);
        EXPECT_EQ(GeneralScript::chooseSkill3, owned[2]);
    }
    void playerOutlastsAnyFire() {
        Transform* tank = battle().tankPlayerNT->transform().child(0);
        ASSERT_NE(tank, nullptr);
        tank->gameObject().getComponent<TankHealth>()->m_CurrentHealth = 1'000'000;
    }
    void killCompetitors() {
        for (Transform* t : battle().competitorNT->transform().children()) engine->destroy(&t->gameObject());
    }
    // Down the pause panel to its leave question and back out of it by NO.
    void askLeaveAndSayNo() {
        EXPECT_EQ(focusedName(), "BtnResume") << "the panel focuses the way back to the battle, at once";
        press("down");
        EXPECT_EQ(focusedName(), "BtnSound");
        press("down");
        EXPECT_EQ(focusedName(), "BtnLeave");
        press("return");
        ASSERT_TRUE(pause().confirmLeave->activeSelf());
        // At once: no moment without a frame while the question opens or closes.
        EXPECT_EQ(focusedName(), "BtnNo") << "the question focuses the answer that stays";
        press("return");
        EXPECT_FALSE(pause().confirmLeave->activeSelf());
        EXPECT_TRUE(inBattle());
        EXPECT_EQ(focusedName(), "BtnLeave") << "back on the control the question came from";
    }
};

TEST_F(PanelKeys, ACampaignLevelFromTheSkillChoiceToTheNextLevelByKeysOnly) {
    openCampaign();
    GameManagerLevels& gm = *GameManagerLevels::Instance();
    ASSERT_TRUE(gm.chooseSkills->activeSelf());
    EXPECT_FALSE(frameShown()) << "no frame until the keys are used";
    pickThreeSkillsByKeys();
    expectFirstThreeSkillsInTheSlots();
    frames(1);
    EXPECT_FALSE(gm.chooseSkills->activeSelf()) << "three picks start the battle";
    ASSERT_GE(framesUntil([&] { return gm.roundPlaying; }), 0);
    playerOutlastsAnyFire();
    EXPECT_FALSE(frameShown()) << "in the round the keys drive the tank";

    escape();
    ASSERT_TRUE(pause().paused());
    askLeaveAndSayNo();
    pad(InputDevices::kCancelButton);  // B goes back to the battle
    EXPECT_FALSE(pause().paused());
    EXPECT_FALSE(frameShown());

    GeneralScript::pointKills = 1;
    killCompetitors();
    ASSERT_GE(framesUntil([&] { return gm.resultShown; }), 0);
    ASSERT_TRUE(gm.winner->activeSelf());
    GameObject& next = gm.winner->transform().find("btnNext")->gameObject();
    ASSERT_GE(framesUntil([&] { return next.activeSelf(); }), 0) << "the page's button shows after the stars";
    frames(15);  // the focus looks again for the main action
    EXPECT_EQ(settledFocus(), "btnNext") << "the page's main action";
    EXPECT_TRUE(frameShown());
    press("left");
    EXPECT_EQ(focusedName(), "viewVideo");
    press("right");
    ASSERT_EQ(focusedName(), "btnNext");
    press("return");
    ASSERT_GE(framesUntil([&] { return !inBattle(); }), 0);
    EXPECT_NE(GeneralScript::chooseSkill1, -1) << "the next level keeps the skills";
    frames(2);
    EXPECT_TRUE(StartSceneGame::Instance()->screenMission->activeSelf()) << "the menu opens on the next level";
}

TEST_F(PanelKeys, ADeathmatchFromTheSkillChoiceToTheResultByKeysOnly) {
    openDeathmatch();
    GameManager& gm = *GameManager::Instance();
    pickThreeSkillsByKeys();
    expectFirstThreeSkillsInTheSlots();
    ASSERT_GE(framesUntil([&] { return gm.m_RoundNumber == 1 && gm.competitorNT->transform().childCount() > 0; }), 0);
    frames(90);  // into the round
    playerOutlastsAnyFire();
    press("backspace");
    pad(InputDevices::kCancelButton);
    EXPECT_FALSE(pause().paused()) << "between the panels back keys are the tank's";
    EXPECT_TRUE(inBattle());

    escape();
    ASSERT_TRUE(pause().paused());
    askLeaveAndSayNo();
    press("up");
    press("up");
    ASSERT_EQ(focusedName(), "BtnResume");
    press("return");
    EXPECT_FALSE(pause().paused());

    killCompetitors();
    ASSERT_GE(framesUntil([&] { return gm.resultShown; }), 0);
    EXPECT_EQ(settledFocus(), "BtnBack") << "the result's CONTINUE";
    pad(InputDevices::kSubmitButton);  // A presses it
    frames(1);
    EXPECT_FALSE(inBattle());
    EXPECT_TRUE(GeneralScript::chooseSkill1 == -1) << "the way home empties the slots";
}

TEST_F(PanelKeys, ThePauseOverTheSkillChoiceGivesTheFocusBackWhereItWas) {
    openCampaign();
    press("right");
    press("right");
    Button* second = focus().focused();
    ASSERT_NE(second, nullptr);
    escape();
    ASSERT_TRUE(pause().paused());
    EXPECT_EQ(settledFocus(), "BtnResume") << "the skill choice under the panel is out of reach";
    escape();  // escape again resumes
    EXPECT_FALSE(pause().paused());
    framesUntil([&] { return focus().focused() != nullptr; });
    EXPECT_EQ(focus().focused(), second);
    EXPECT_TRUE(GameManagerLevels::Instance()->chooseSkills->activeSelf()) << "the paused seconds did not count";
}

// Escape, or B, on a result presses its way home: the slots are emptied as only that button does
// (next level and play again keep them).
TEST_F(PanelKeys, EscapeOnAResultPressesItsHomeOrContinue) {
    struct Case {
        const char* result;
        bool campaign, won, byPad;
    };
    for (const Case& c : {Case{"deathmatch", false, false, false}, Case{"level won", true, true, false},
                          Case{"level lost", true, false, true}}) {
        if (c.campaign) openCampaign();
        else openDeathmatch();
        GeneralScript::chooseSkill1 = 0;
        GeneralScript::chooseSkill2 = 1;
        GeneralScript::chooseSkill3 = 2;
        frames(90);
        battle().youWinOrLose = c.won;
        battle().ShowResultGame();
        frames(1);
        if (c.byPad) pad(InputDevices::kCancelButton);
        else escape();
        frames(1);
        EXPECT_FALSE(inBattle()) << c.result;
        EXPECT_EQ(GeneralScript::chooseSkill1, -1) << c.result;
    }
}

// The video's free chest opens over the level's result: escape belongs to the chest shop then
// (whose back control hides while the free chest opens), never to the page under it.
TEST_F(PanelKeys, EscapeOverTheChestShopOnAResultNeverLeavesThroughThePageBelow) {
    openCampaign();
    GameManagerLevels& gm = *GameManagerLevels::Instance();
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 1;
    GeneralScript::chooseSkill3 = 2;
    frames(90);
    gm.ShowResultGame();
    frames(1);
    gm.ViewVideo();
    frames(1);
    ASSERT_TRUE(gm.shop->activeSelf());
    escape();
    EXPECT_TRUE(inBattle());
    EXPECT_TRUE(gm.shop->activeSelf());
    EXPECT_FALSE(pause().paused());
    ASSERT_GE(framesUntil([&] { return !gm.shop->activeSelf(); }), 0) << "the shop goes back to the result by itself";
    escape();
    EXPECT_FALSE(inBattle()) << "on the result again, escape is its HOME";
}

// The stick that drives the tank in the round's last moment is still held when the result shows:
// it must be let go before it moves the focus on the result.
TEST_F(PanelKeys, AStickHeldFromDrivingMovesNoFocusUntilLetGo) {
    openCampaign();
    GameManagerLevels& gm = *GameManagerLevels::Instance();
    pickThreeSkillsByKeys();
    ASSERT_GE(framesUntil([&] { return gm.roundPlaying; }), 0);
    playerOutlastsAnyFire();
    engine->input().setAxisOverride(InputDevices::kHorizontalAxis, -1.0f);  // driving left
    frames(60);
    GeneralScript::pointKills = 1;
    killCompetitors();
    ASSERT_GE(framesUntil([&] { return gm.resultShown; }), 0);
    GameObject& next = gm.winner->transform().find("btnNext")->gameObject();
    ASSERT_GE(framesUntil([&] { return next.activeSelf(); }), 0);
    frames(60);
    EXPECT_EQ(focusedName(), "btnNext") << "the held stick neither pushed nor repeated";
    engine->input().setAxisOverride(InputDevices::kHorizontalAxis, 0.0f);
    frames(1);
    press("left");
    EXPECT_EQ(focusedName(), "viewVideo");
}

TEST_F(PanelKeys, ThePauseNeverOpensOverAResult) {
    for (bool campaign : {false, true}) {
        if (campaign) openCampaign();
        else openDeathmatch();
        GeneralScript::chooseSkill1 = 0;
        GeneralScript::chooseSkill2 = 1;
        GeneralScript::chooseSkill3 = 2;
        frames(90);
        battle().ShowResultGame();
        frames(1);
        engine->onFocusLost();
        pause().Open();  // the HUD's PAUSE control
        frames(1);
        EXPECT_FALSE(pause().paused()) << (campaign ? "campaign" : "deathmatch");
        EXPECT_FALSE(pause().panel->activeSelf());
        EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
    }
}

} // namespace
} // namespace ta
