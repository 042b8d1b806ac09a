// `play --frames N --screenshot FILE` through the window entry point: it draws, writes the
// picture and returns, with no display server needed (offscreen OpenGL).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>
#include <memory>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "../platform/TempFolder.h"
#include "menu/MenuFixture.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/WindowPlay.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/GameContent.h"
#include "content/LevelTable.h"
#include "content/StartScene.h"
#include "menu/StartSceneGame.h"
#include "platform/Preferences.h"
#include "content/TestRangeScene.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/window/Screenshot.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

TEST(WindowPlay, CountedRunWritesTheScreenshotAtTheAskedSize) {
    // The offscreen driver is chosen only when neither a video driver nor a display is set, so a
    // caller's own choice stands.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The last argument 0 keeps an audio driver that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Per process: other build folders may run this test at the same time.
    const auto file = std::filesystem::temp_directory_path() / ("ta-window-play-" + std::to_string(getpid())) / "frame.png";
    // Clears what an earlier process with the same id may have left. The folder is not made again
    // here, so the run has to create it for its picture.
    std::filesystem::remove_all(file.parent_path());

    Engine engine;
    engine.scenes().registerScene(TestRangeScene::definition());
    ASSERT_TRUE(engine.scenes().loadNow(TestRangeScene::kName));
    LaunchOptions options;
    options.width = 400;
    options.height = 240;
    options.frames = 4;
    options.screenshot = file.string();
    std::ostringstream out, err;
    const int code = WindowPlay::run(engine, options, out, err);
    // Only a window that cannot be opened skips the test; any other failure goes on to the assert
    // below and fails.
    if (code != 0 && err.str().find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context here: " << err.str();
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(engine.time().frameCount, 4u);
    // A counted run advances by a fixed step and not by the wall clock, so four frames give
    // exactly four steps of time on any machine.
    EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 4 * WindowPlay::kRepeatableFrameTime);
    const PixelImage img = Screenshot::read(file);
    EXPECT_EQ(img.width, 400);
    EXPECT_EQ(img.height, 240);
    // The engine's own screen size must follow the window, not just the size of the saved picture.
    EXPECT_EQ(engine.service<Screen>().width(), 400);
    EXPECT_NE(out.str().find("frame.png"), std::string::npos);
    std::filesystem::remove_all(file.parent_path());
}

// `play --level K --autopilot`: a campaign level in the window with the autopilot at the controls.
TEST(WindowPlay, TheAutopilotDrivesACampaignLevelInTheWindow) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The shared game state is static and outlives an engine, so it is reset before the scene
    // reads it and again at the end for the next test.
    GeneralScript::restoreInitialValues();
    Engine engine;
    GameContent::registerAll(engine);
    // The table counts levels from 0 and the launch option from 1, so index 0 here and level 1
    // below are the same level. It is chosen before the scene loads.
    LevelTable::selectLevel(0);
    ASSERT_TRUE(engine.scenes().loadNow(CampaignScene::kName));
    LaunchOptions options;
    options.width = 320;
    options.height = 200;
    // 300 + 60 + 90 = 450 frames, which is 7.5 s at 60 frames a second.
    options.frames = 5 * 60 + 60 + 90;  // skill choice, the start message, then 1.5 s of play
    options.autopilot = true;
    options.level = 1;
    std::ostringstream out, err;
    const int code = WindowPlay::run(engine, options, out, err);
    if (code != 0 && err.str().find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context here: " << err.str();
    ASSERT_EQ(code, 0) << err.str();
    GameManagerLevels* level = GameManagerLevels::Instance();
    ASSERT_NE(level, nullptr);
    // The starting place is the child spawnPP of the chosen map's spawn point. It is read from the
    // scene after the run, so the distance below is measured from the spot itself and no start
    // position has to be saved.
    Transform* spawn = level->SpawnPoint[static_cast<size_t>(GeneralScript::chooseMaps)]->transform().child(level->spawnPP);
    Transform* tank = level->playerTank();
    ASSERT_NE(tank, nullptr);
    EXPECT_GT(glm::distance(tank->position(), spawn->position()), 1.0f) << "the tank was driven";
    GeneralScript::restoreInitialValues();
}

// --- scripted play through the start menu ---
// The window on the start menu with its own data folder (never a player's saves), driven by a
// script of taps and keys; the test reads the engine afterwards.
struct ScriptedWindow : testing::MenuFixture {
    void SetUp() override {
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // This override hides the base set-up, so it has to be called by hand, before the engine
        // and the start menu are made.
        MenuFixture::SetUp();
        freshEngine();
        ASSERT_TRUE(engine->scenes().loadNow(StartScene::kName));
    }
    // Exit code of the scripted run; skips the test where no OpenGL context can be made.
    int play(const std::string& script) {
        // The script lies in the fixture's folder, next to the pictures and saves of the same
        // test.
        const auto file = folder.path() / "script.txt";
        std::ofstream(file) << script;
        LaunchOptions options;
        options.width = 480;
        options.height = 270;
        options.script = file.string();
        std::ostringstream out, err;
        const int code = WindowPlay::run(*engine, options, out, err);
        // GTEST_SKIP returns without a value and only from the function it stands in, so it cannot
        // be used in this one, which returns a code. The flag carries the result to the test,
        // which must look at it before it checks the code.
        if (code != 0 && err.str().find("cannot open the game window") != std::string::npos) skipped = true;
        // Both streams are joined, so a failed check can print everything the run said, and a test
        // can search for a picture's name without knowing which stream has it.
        output = out.str() + err.str();
        return code;
    }
    bool skipped = false;
    std::string output;
};

TEST_F(ScriptedWindow, TapsThroughTheMenuStartLevelOne) {
    const auto shot = folder.path() / "mission.png";
    const int code = play("40 click 0.672 0.53\n"   // CAMPAIGN
                          "80 click 0.5 0.5\n"      // the first map, centred in the carousel
                          "120 click 0.224 0.398\n" // level 1
                          "160 shot " + shot.string() + "\n"
                          "170 click 0.74 0.84\n"   // PLAY
                          "180 quit\n");
    if (skipped) GTEST_SKIP() << output;
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(engine->scenes().activeSceneName(), CampaignScene::kName);
    EXPECT_EQ(GeneralScript::numSelectedLevel, 0);
    EXPECT_EQ(GeneralScript::totalTankMode2, 2);
    EXPECT_EQ(Screenshot::read(shot).width, 480);
    EXPECT_NE(output.find("mission.png"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "StoryInfo.txt")) << "the progress is in the test's own folder";
}

TEST_F(ScriptedWindow, EscapeOnTheHomeScreenAsksAndQuitEndsTheGame) {
    const int code = play("10 key escape\n"
                          "20 click 0.38 0.667\n"  // QUIT on the question
                          "200 quit\n");
    if (skipped) GTEST_SKIP() << output;
    ASSERT_EQ(code, 0) << output;
    EXPECT_TRUE(engine->quitRequested);
    // The answer is tapped at frame 20 and the script would run on to 200. A count of at most 22
    // proves that the tap ended the game.
    EXPECT_LE(engine->time().frameCount, 22u) << "the game ended at the answer, not at the script's end";
}

TEST_F(ScriptedWindow, EscapeAnsweredWithStayKeepsPlaying) {
    // The first escape opens the question and the second one closes it, which counts as staying.
    // The hold of 0.2 s lasts about 12 frames, and return then presses whatever has the focus.
    const int code = play("10 key escape\n"
                          "20 key escape\n"
                          "30 hold right 0.2\n"
                          "40 key return\n"  // the focused main action: the deathmatch screen
                          "80 quit\n");
    if (skipped) GTEST_SKIP() << output;
    ASSERT_EQ(code, 0) << output;
    EXPECT_FALSE(engine->quitRequested);
    // Script frames count from 0 and the frame that holds the quit is still run: 0 to 80 makes 81.
    EXPECT_EQ(engine->time().frameCount, 81u);
    ASSERT_NE(StartSceneGame::Instance(), nullptr);
    EXPECT_TRUE(StartSceneGame::Instance()->mode1->activeSelf());
}

// Offscreen nobody can close the window: a script without quit ends after its last step, a
// hold's release included.
TEST_F(ScriptedWindow, AnOffscreenScriptEndsAfterItsLastStep) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "offscreen") GTEST_SKIP() << "a window someone can close";
    const int code = play("10 key escape\n"
                          "20 key escape\n"
                          "30 hold right 0.2\n");
    if (skipped) GTEST_SKIP() << output;
    ASSERT_EQ(code, 0) << output;
    EXPECT_EQ(engine->time().frameCount, 30u + 12u + 1u);
}

// The executable's own path: `play` opens on the start menu, `play --mode deathmatch` on a battle.
TEST(WindowPlay, PlayOpensOnTheStartMenuAndModeDeathmatchOnABattle) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const bool deathmatch : {false, true}) {
        SCOPED_TRACE(deathmatch ? "--mode deathmatch" : "play");
        // Each pass has its own data folder, so the log read at the end holds the lines of that
        // pass alone.
        testing::TempFolder dir;
        const auto script = dir.path() / "script.txt";
        std::ofstream(script) << "5 shot " << (dir.path() / "first.png").string() << "\n10 quit\n";
        std::vector<std::string> args{"--data-dir", dir.path().string(), "play", "--width", "320", "--height", "200",
                                      "--script", script.string()};
        // The mode goes to the end of the list, behind "play", while the data folder stands before
        // it.
        if (deathmatch) args.insert(args.end(), {"--mode", "deathmatch"});
        const auto parsed = CommandLine::parse(args);
        ASSERT_EQ(parsed.exitCode, -1) << parsed.output;
        std::ostringstream out, err;
        const int code = GameApp::run(parsed.options, out, err);
        if (code != 0 && err.str().find("cannot open the game window") != std::string::npos)
            GTEST_SKIP() << "no OpenGL context here: " << err.str();
        ASSERT_EQ(code, 0) << err.str();
        EXPECT_EQ(Screenshot::read(dir.path() / "first.png").width, 320);
        std::ifstream log(dir.path() / "tankarena.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        // The menu writes this line to the log, so it tells which scene came up. One comparison
        // covers both passes: the line must be there for plain play and must be missing for the
        // deathmatch.
        EXPECT_EQ(text.find("[menu] get data successful") != std::string::npos, !deathmatch) << text;
    }
    GeneralScript::restoreInitialValues();
}

} // namespace
} // namespace ta
