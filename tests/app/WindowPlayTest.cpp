// `play --frames N --screenshot FILE` through the window entry point: it draws, writes the
// picture and returns, with no display server needed (offscreen OpenGL).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/WindowPlay.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/GameContent.h"
#include "content/LevelTable.h"
#include "content/TestRangeScene.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/window/Screenshot.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

TEST(WindowPlay, CountedRunWritesTheScreenshotAtTheAskedSize) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Per process: other build folders may run this test at the same time.
    const auto file = std::filesystem::temp_directory_path() / ("ta-window-play-" + std::to_string(getpid())) / "frame.png";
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
    if (code != 0 && err.str().find("cannot open the game window") != std::string::npos)
        GTEST_SKIP() << "no OpenGL context here: " << err.str();
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(engine.time().frameCount, 4u);
    EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 4 * WindowPlay::kRepeatableFrameTime);
    const PixelImage img = Screenshot::read(file);
    EXPECT_EQ(img.width, 400);
    EXPECT_EQ(img.height, 240);
    EXPECT_EQ(engine.service<Screen>().width(), 400);
    EXPECT_NE(out.str().find("frame.png"), std::string::npos);
    std::filesystem::remove_all(file.parent_path());
}

// `play --level K --autopilot`: a campaign level in the window with the autopilot at the controls.
TEST(WindowPlay, TheAutopilotDrivesACampaignLevelInTheWindow) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GeneralScript::restoreInitialValues();
    Engine engine;
    GameContent::registerAll(engine);
    LevelTable::selectLevel(0);
    ASSERT_TRUE(engine.scenes().loadNow(CampaignScene::kName));
    LaunchOptions options;
    options.width = 320;
    options.height = 200;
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
    Transform* spawn = level->SpawnPoint[static_cast<size_t>(GeneralScript::chooseMaps)]->transform().child(level->spawnPP);
    Transform* tank = level->playerTank();
    ASSERT_NE(tank, nullptr);
    EXPECT_GT(glm::distance(tank->position(), spawn->position()), 1.0f) << "the tank was driven";
    GeneralScript::restoreInitialValues();
}

} // namespace
} // namespace ta
