// The start menu's scene loader and the object that survives every load, on small scenes made by
// hand: a menu with the loader, its two loading screens and a demo battle's container of tanks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/DontDestroyOnLoadThis.h"
#include "battle/GameManagerBackground.h"
#include "battle/LoadScenes.h"
#include "maps/HazardPiece.h"
#include "maps/MapTraps1.h"
#include "platform/Engine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Checks how the start menu hands over to a battle: the choice of loading screen and mode, the
// progress shown, the stopping of the demo, and the object kept across loads. The fixture
// registers tiny scenes whose builders create only what the loader touches, and a test loads a
// menu, calls LoadScenesLevel and steps frames until the new scene is active. The call switches
// screens, mode and demo tanks at once, while the scene itself changes some frames later. The mode
// lives in the static GeneralScript, so it is reset before and after each test.
constexpr double kFrame = 1.0 / 60.0;
// Neither 1 nor 2, the two indices that have a loading screen and a mode of their own.
constexpr int kOtherScene = 3;

struct Loading : ::testing::Test {
    Engine engine;
    // Set by buildMenu and owned by the menu scene, so it must not be used once the load has
    // replaced that scene.
    LoadScenes* loader = nullptr;
    std::vector<int> built;  // build indices of the scenes built, in order

    void SetUp() override {
        GeneralScript::restoreInitialValues();
        engine.scenes().registerScene({"Menu", 0, {[this](Engine& e) { buildMenu(e, true); }}});
        for (int index : {1, 2, kOtherScene}) {
            // Each target scene records its index and creates a single root, so a test can tell
            // which scenes were built, how often, and whether anything else was left behind.
            engine.scenes().registerScene(
                {"Scene" + std::to_string(index), index, {[this, index](Engine& e) {
                     built.push_back(index);
                     e.createObject("Root" + std::to_string(index));
                 }}});
        }
        engine.scenes().registerScene({"MenuWithoutDemo", 9, {[this](Engine& e) { buildMenu(e, false); }}});
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    void buildMenu(Engine& e, bool withDemo) {
        GameObject* root = e.createObject("StartMenu");
        loader = root->addComponent<LoadScenes>();
        for (int i = 1; i <= 2; ++i) {
            GameObject* screen = e.createObject("Loading" + std::to_string(i), &root->transform());
            Slider* bar = screen->addComponent<Slider>();
            Text* text = e.createObject("Percent", &screen->transform())->addComponent<Text>();
            // Both screens start hidden, so one that is active later was shown by the loader.
            screen->setActive(false);
            (i == 1 ? loader->loadingScene1 : loader->loadingScene2) = screen;
            (i == 1 ? loader->slider1 : loader->slider2) = bar;
            (i == 1 ? loader->progressText1 : loader->progressText2) = text;
        }
        // Without the demo there is no GameManagerBackground instance, which is the case the
        // loader has to get past in AMissingDemoBattleIsSkipped.
        if (!withDemo) return;
        GameObject* demoRoot = e.createObject("MainGameBackground");
        auto* demo = demoRoot->addComponent<GameManagerBackground>();
        demo->competitorNT = e.createObject("CompetitorNT", &demoRoot->transform());
        for (int t = 0; t < GameManagerBackground::kDemoTanks; ++t)
            e.createObject("Tank" + std::to_string(t), &demo->competitorNT->transform());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Usable only in the menu built with the demo; in the other one the instance is null.
    Transform& demoTanks() { return GameManagerBackground::Instance()->competitorNT->transform(); }
    std::string percent(int screen) { return (screen == 1 ? loader->progressText1 : loader->progressText2)->text(); }
    float bar(int screen) { return (screen == 1 ? loader->slider1 : loader->slider2)->value(); }
};

TEST(LoadScenesProgress, TheBarsShowTheLoadsProgressOverNinetyHundredths) {
    struct Case {
        float progress, shown;
        const char* text;
    };
    // The shown value is progress / 0.9 held between 0 and 1: 0.45 gives 0.5, and 0.3 gives a
    // third, printed as 33%. 1.0 would come to 1.11 and is cut to 1, and -0.2 is raised to 0.
    for (const Case& c : {Case{0.0f, 0.0f, "0%"}, Case{0.45f, 0.5f, "50%"}, Case{0.3f, 1.0f / 3.0f, "33%"},
                          Case{0.9f, 1.0f, "100%"}, Case{1.0f, 1.0f, "100%"}, Case{-0.2f, 0.0f, "0%"}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(LoadScenes::shownProgress(c.progress), c.shown, 1e-6f);
        EXPECT_EQ(LoadScenes::percentText(LoadScenes::shownProgress(c.progress)), c.text);
    }
}

// What both screens showed at the end of each frame, until the menu went.
struct ScreenRecorder : Component {
    Ref<LoadScenes> loader;
    // The vectors belong to the test and not to this component, because the recorder goes with the
    // menu scene and the test reads them afterwards.
    std::vector<std::array<std::string, 2>>* texts = nullptr;
    std::vector<std::array<float, 2>>* bars = nullptr;
    // Recording in the late update catches the values after the loader has written that frame's
    // progress.
    void lateUpdate() override {
        texts->push_back({loader->progressText1->text(), loader->progressText2->text()});
        bars->push_back({loader->slider1->value(), loader->slider2->value()});
    }
};

// The scenes have one stage: the load reports 0.45 after the first frame, 0.9 after the second.
TEST_F(Loading, BothScreensFollowTheLoadWhicheverIsShown) {
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    frames(1);
    std::vector<std::array<std::string, 2>> texts;
    std::vector<std::array<float, 2>> bars;
    auto* recorder = loader->gameObject().addComponent<ScreenRecorder>();
    recorder->loader = loader;
    recorder->texts = &texts;
    recorder->bars = &bars;
    loader->LoadScenesLevel(2);
    EXPECT_TRUE(loader->loadingScene2->activeSelf());
    EXPECT_FALSE(loader->loadingScene1->activeSelf());
    EXPECT_TRUE(GeneralScript::isMode(BattleMode::Campaign));
    // Four frames run but only three are recorded: the menu is gone before it could record a
    // fourth.
    frames(4);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 2);
    EXPECT_EQ(built, std::vector<int>{2});
    using Texts = std::array<std::string, 2>;
    using Bars = std::array<float, 2>;
    // The load's 0, 0.45 and 0.9 appear as 0%, 50% and 100%, on the hidden screen as well as on
    // the shown one.
    EXPECT_EQ(texts, (std::vector<Texts>{{"0%", "0%"}, {"50%", "50%"}, {"100%", "100%"}}));
    EXPECT_EQ(bars, (std::vector<Bars>{{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}}));
}

TEST_F(Loading, TheDemoTanksStopBeforeTheLoadingScreenShows) {
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    frames(1);
    bool screenShownWithTanksRunning = false;
    for (Transform* tank : demoTanks().children()) {
        // Each tank's deactivation: the loading screen is not up yet.
        struct Watch : Component {
            bool* flag = nullptr;
            Ref<GameObject> screen;
            // Runs inside the tank's deactivation, the only moment at which the order of the two
            // steps can be seen; after the call both are done, whichever came first.
            void onDisable() override {
                if (screen && screen->activeSelf()) *flag = true;
            }
        };
        Watch* w = tank->gameObject().addComponent<Watch>();
        w->flag = &screenShownWithTanksRunning;
        // Watches the first screen because the test loads index 1; with the other screen the flag
        // could never be raised.
        w->screen = loader->loadingScene1;
    }
    loader->LoadScenesLevel(1);
    // No frame has run since the call, so the tanks have to be stopped by the call itself.
    for (Transform* tank : demoTanks().children()) EXPECT_FALSE(tank->gameObject().activeSelf());
    EXPECT_FALSE(screenShownWithTanksRunning);
    EXPECT_TRUE(loader->loadingScene1->activeSelf());
    EXPECT_TRUE(GeneralScript::isMode(BattleMode::Deathmatch));
}

// Hazards running in the start scene (a controller and what it launched) stop in the frame the
// load starts, before any of them can act under the battle's mode.
TEST_F(Loading, TheStartScenesHazardsStopWithTheDemoTanks) {
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    GameObject* arena = engine.createObject("DemoArena");
    MapTraps1* traps = arena->addComponent<MapTraps1>();
    traps->setEnabled(false);  // it launches nothing in this test; only its switch is watched
    traps->setEnabled(true);
    GameObject* meteorite = engine.createObject("Meteorite");
    meteorite->addComponent<HazardPiece>();
    frames(1);
    loader->LoadScenesLevel(2);
    // The two are stopped in different ways: the controller component is disabled while its object
    // stays, and the launched piece has its whole object deactivated.
    EXPECT_FALSE(traps->enabled());
    EXPECT_FALSE(meteorite->activeSelf());
    EXPECT_TRUE(loader->loadingScene2->activeSelf());
}

TEST_F(Loading, AMissingDemoBattleIsSkipped) {
    ASSERT_TRUE(engine.scenes().loadNow("MenuWithoutDemo"));
    frames(1);
    // Makes sure that the demo is really absent; otherwise the load below would prove nothing
    // about a missing one.
    ASSERT_EQ(GameManagerBackground::Instance(), nullptr);
    loader->LoadScenesLevel(1);
    frames(4);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1);
}

TEST_F(Loading, AnotherIndexLoadsWithoutALoadingScreenAndKeepsTheMode) {
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    frames(1);
    loader->LoadScenesLevel(kOtherScene);
    EXPECT_FALSE(loader->loadingScene1->activeSelf());
    EXPECT_FALSE(loader->loadingScene2->activeSelf());
    // Index 1 sets Deathmatch and index 2 sets Campaign; any change here would mean that the
    // loader treats index 3 as a battle.
    EXPECT_TRUE(GeneralScript::isMode(BattleMode::Demo));
    frames(4);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), kOtherScene);
}

// A second tap while the first load runs, on the same or the other play control, changes nothing.
TEST_F(Loading, ADoubleTapLoadsOnce) {
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    frames(1);
    loader->LoadScenesLevel(1);
    // One frame puts the first load under way without finishing it, so the next two calls arrive
    // in the middle of it.
    frames(1);
    loader->LoadScenesLevel(1);
    loader->LoadScenesLevel(2);
    EXPECT_FALSE(loader->loadingScene2->activeSelf());
    EXPECT_TRUE(GeneralScript::isMode(BattleMode::Deathmatch));
    frames(5);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1);
    // A repeated load of the same scene would show here as {1, 1}, which the active index alone
    // would not reveal.
    EXPECT_EQ(built, std::vector<int>{1});
    EXPECT_EQ(engine.rootObjects().size(), 1u);
}

TEST_F(Loading, OneSurvivingObjectAcrossThreeLoads) {
    engine.scenes().registerScene({"MenuWithKeeper", 10, {[](Engine& e) {
                                       e.createObject("Keeper")->addComponent<DontDestroyOnLoadThis>();
                                   }}});
    ASSERT_TRUE(engine.scenes().loadNow("MenuWithKeeper"));
    GameObject* first = engine.find("Keeper");
    ASSERT_NE(first, nullptr);
    // Remembers the very first object, so the loop compares identity and not just the number of
    // keepers.
    Ref<GameObject> kept(first);
    // The first load leaves for a scene without a keeper. The next two build the menu again, each
    // creating a second Keeper that has to give way to the first.
    for (const char* next : {"Scene1", "MenuWithKeeper", "MenuWithKeeper"}) {
        SCOPED_TRACE(next);
        engine.scenes().loadScene(next);
        frames(2);
        std::vector<DontDestroyOnLoadThis*> keepers = engine.findObjectsOfType<DontDestroyOnLoadThis>();
        ASSERT_EQ(keepers.size(), 1u);
        EXPECT_EQ(&keepers[0]->gameObject(), kept.get());
        // The static instance must still point to the surviving component and not to the duplicate
        // that was just dropped.
        EXPECT_EQ(DontDestroyOnLoadThis::instance.get(), keepers[0]);
    }
}

} // namespace
} // namespace ta
