// The pause panel over a deathmatch: the battle's time stands still while it shows, it opens on the
// window's requests and on focus loss, it hides the round message, and leaving asks first.
#include <gtest/gtest.h>

#include "battle/BattlePause.h"
#include "battle/GameManager.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Each test drives a real engine about 90 frames into a MainGame battle, then works the pause
// through the engine's own hooks or by firing the buttons' click handlers. Results are read back
// from the panel's active flag, the engine's clock and time scale, and the name of the active
// scene. GeneralScript and the current preferences are shared static state, so they are set before
// the engine is built and put back after it is gone.
constexpr double kFrame = 1.0 / 60.0;

struct PausedBattle : ::testing::Test {
    Preferences prefs;
    std::unique_ptr<Engine> engine;

    // The order matters: the shared state and the store come before the engine, and the content is
    // registered before the scene is loaded by name.
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        Preferences::setCurrent(&prefs);
        engine = std::make_unique<Engine>();
        GameContent::registerAll(*engine);
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
        frames(1);
        GameManager& gm = *GameManager::Instance();
        // Filled slots stand in for the skill choice, so the battle starts without picks. at()
        // throws on fewer than three owned skills, which ends the setup here instead of reading
        // past the list.
        GeneralScript::chooseSkill1 = gm.listSkillAccept.at(0);
        GeneralScript::chooseSkill2 = gm.listSkillAccept.at(1);
        GeneralScript::chooseSkill3 = gm.listSkillAccept.at(2);
        frames(90);  // into the first round
    }
    void TearDown() override {
        // The engine goes first, while the store is still current; the pointer is cleared before
        // prefs dies with the fixture.
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    // Looked up by path on each call and dereferenced unchecked, so it works only while MainGame
    // is loaded.
    BattlePause& pause() { return *engine->find("MainGame/Pause")->getComponent<BattlePause>(); }
    GameObject* panel() { return pause().panel.get(); }
    // Runs the button's handler directly, with no pointer or key input. A wrong path fails here,
    // but the assertion leaves only this helper and the test goes on.
    void click(const char* path) {
        GameObject* o = engine->find(path);
        ASSERT_NE(o, nullptr) << path;
        o->getComponent<Button>()->onClick().invoke();
    }
    Transform& competitor() { return *GameManager::Instance()->competitorNT->transform().child(0); }
};

TEST_F(PausedBattle, TimeStandsStillWhilePausedAndGoesOnAfterResume) {
    GameManager& gm = *GameManager::Instance();
    ASSERT_EQ(gm.m_RoundNumber, 1);
    // A shell in flight and a tank on its way: both must hold still.
    GameObject* shell = engine->createObject("Probe", &gm.assetsNT->transform());
    shell->transform().setPosition({0, 5, 0});
    // At 10 units a second, ten unpaused seconds would carry the shell about 100 units, so a leak
    // of time cannot go unnoticed.
    shell->addComponent<Rigidbody>()->setVelocity({10, 0, 0});
    frames(1);
    engine->onPauseRequested();
    ASSERT_TRUE(pause().paused());
    EXPECT_TRUE(panel()->activeSelf());
    // Taken after the pause has begun, so the comparisons below can be exact.
    const double time = engine->time().time;
    const glm::vec3 shellAt = shell->transform().position();
    const glm::vec3 tankAt = competitor().position();
    frames(600);  // ten seconds of frames
    EXPECT_DOUBLE_EQ(engine->time().time, time);
    EXPECT_EQ(shell->transform().position(), shellAt);
    EXPECT_EQ(competitor().position(), tankAt);
    EXPECT_EQ(gm.m_RoundNumber, 1);

    engine->onPauseRequested();  // the same key again resumes
    EXPECT_FALSE(pause().paused());
    EXPECT_FALSE(panel()->activeSelf());
    frames(30);
    // 30 frames are 0.5 s; 0.4 leaves some slack.
    EXPECT_GT(engine->time().time, time + 0.4);
    EXPECT_NE(shell->transform().position(), shellAt);
}

TEST_F(PausedBattle, OpensWhenTheWindowLosesTheFocusAndFromTheHudControl) {
    engine->onFocusLost();
    EXPECT_TRUE(pause().paused());
    click("MainGame/Pause/PausePanel/Backdrop/BtnResume");
    EXPECT_FALSE(pause().paused());
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
    click("MainGame/HUD/BtnPause");
    EXPECT_TRUE(pause().paused());
    EXPECT_FLOAT_EQ(engine->time().timeScale, 0.0f);
}

TEST_F(PausedBattle, TheRoundMessageHidesWhileThePanelShows) {
    Text& message = *GameManager::Instance()->m_MessageText;
    message.setText("YOU LOSE");
    engine->onPauseRequested();
    // Asked of the hierarchy, so it holds whether the message itself or a parent is switched off.
    EXPECT_FALSE(message.gameObject().activeInHierarchy()) << "no message drawn through the panel";
    engine->onPauseRequested();
    EXPECT_TRUE(message.gameObject().activeInHierarchy());
    EXPECT_EQ(message.text(), "YOU LOSE");
}

TEST_F(PausedBattle, SoundSwitchesAndItsCaptionSaysSo) {
    engine->onPauseRequested();
    Text* caption = pause().soundLabel.get();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), BattlePause::kSoundOn);
    click("MainGame/Pause/PausePanel/Backdrop/BtnSound");
    EXPECT_FALSE(GeneralScript::onOffSound);
    EXPECT_EQ(caption->text(), BattlePause::kSoundOff);
    click("MainGame/Pause/PausePanel/Backdrop/BtnSound");
    EXPECT_TRUE(GeneralScript::onOffSound);
}

TEST_F(PausedBattle, LeavingAsksFirstAndTheNextSceneRunsInItsOwnTime) {
    engine->onPauseRequested();
    click("MainGame/Pause/PausePanel/Backdrop/BtnLeave");
    GameObject* question = pause().confirmLeave.get();
    ASSERT_TRUE(question->activeSelf());
    click("MainGame/Pause/PausePanel/Backdrop/ConfirmLeave/BtnNo");
    EXPECT_FALSE(question->activeSelf());
    // A frame runs before the scene is read, as after YES below; otherwise a leave that takes
    // effect on the next frame would be missed.
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "MainGame") << "no answer, no leaving";

    click("MainGame/Pause/PausePanel/Backdrop/BtnLeave");
    click("MainGame/Pause/PausePanel/Backdrop/ConfirmLeave/BtnYes");
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene");
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
    // The hook is tested for being empty, not called.
    EXPECT_FALSE(engine->onPauseRequested) << "the start menu offers no pause";
}

TEST_F(PausedBattle, BattleLeftWhilePausedLeavesTheTimeRunning) {
    engine->onPauseRequested();
    // The key must work at time scale 0, and this way out passes neither resume nor the question,
    // yet the scale has to return to 1.
    engine->input().pressKey("p");  // the debug key keeps leaving at once
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene");
    EXPECT_FLOAT_EQ(engine->time().timeScale, 1.0f);
}

} // namespace
} // namespace ta
