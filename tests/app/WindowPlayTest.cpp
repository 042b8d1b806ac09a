// `play --frames N --screenshot FILE` through the window entry point: it draws, writes the
// picture and returns, with no display server needed (offscreen OpenGL).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/WindowPlay.h"
#include "content/TestRangeScene.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/window/Screenshot.h"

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

} // namespace
} // namespace ta
