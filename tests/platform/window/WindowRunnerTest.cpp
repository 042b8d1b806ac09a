// The window's frame loop: frame times into the engine, keys the window itself answers, closing,
// the F3 overlay and a counted run that leaves a screenshot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL2/SDL.h>

#include "GlTestWindow.h"
#include "platform/render/Camera.h"
#include "platform/window/InputDevices.h"
#include "platform/window/WindowRunner.h"

namespace ta {
namespace {

// A WindowRunner is driven frame by frame over a real hidden window, renderer and engine, and the
// tests look at what reached the engine and the picture. Key presses are handed straight to
// handle(), while closing goes through SDL's own queue, which frame() has to empty. Frame times
// are passed in by hand, so the results do not depend on the speed of the machine.
SDL_Event keyDown(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

class WindowRunnerTest : public testing::GlTestWindow {
protected:
    void SetUp() override {
        GlTestWindow::SetUp();
        // A skip or a failed assertion in the base SetUp leaves only that function. Without this
        // check the lines below would follow null pointers when no context could be made.
        if (IsSkipped() || HasFatalFailure()) return;
        devices = std::make_unique<InputDevices>(false);
        runner = std::make_unique<WindowRunner>(*engine, *window, *renderer, *devices);
        GameObject* cam = engine->createObject("Camera");
        cam->addComponent<Camera>()->setBackgroundColor({0.2f, 0.2f, 0.2f, 1.0f});
    }
    void TearDown() override {
        // The runner was built on the devices, engine, window and renderer, so it goes before
        // them. This also runs after a skipped SetUp, when resetting the empty pointers does
        // nothing.
        runner.reset();
        devices.reset();
        GlTestWindow::TearDown();
    }
    std::unique_ptr<InputDevices> devices;
    std::unique_ptr<WindowRunner> runner;
};

TEST_F(WindowRunnerTest, FeedsTheFrameTimeAndTheEngineCapsAStall) {
    ASSERT_TRUE(runner->frame(1.0 / 60.0));
    EXPECT_DOUBLE_EQ(engine->time().unscaledDeltaTime, 1.0 / 60.0);
    const auto before = engine->fixedStepCount();
    ASSERT_TRUE(runner->frame(2.0));  // the window was dragged for two seconds
    // One third of a second of game time at 0.02 s a step, not a hundred steps.
    EXPECT_LE(engine->fixedStepCount() - before, 17u);
    // 1/3 s at 0.02 s a step is 16.67 steps. Whether 16 or 17 run depends on the time left over
    // from the frame before, so both are accepted.
    EXPECT_GE(engine->fixedStepCount() - before, 16u);
    EXPECT_EQ(runner->framesDrawn(), 2u);
    // The engine's screen is the window's drawable.
    EXPECT_EQ(engine->service<Screen>().width(), window->drawableSize().x);
}

TEST_F(WindowRunnerTest, AResizedWindowResizesTheGamesScreen) {
    SDL_SetWindowSize(window->sdlWindow(), 400, 300);
    // The new size is picked up during a frame, so one has to pass before the screen is compared.
    runner->frame(1.0 / 60.0);
    const glm::ivec2 drawable = window->drawableSize();
    if (drawable == glm::ivec2(kWidth, kHeight)) GTEST_SKIP() << "this video driver does not resize windows";
    EXPECT_EQ(engine->service<Screen>().width(), drawable.x);
    EXPECT_EQ(engine->service<Screen>().height(), drawable.y);
    // The camera draws the new shape, not a stretched old one.
    EXPECT_FLOAT_EQ(Camera::main()->aspect(), static_cast<float>(drawable.x) / static_cast<float>(drawable.y));
}

TEST_F(WindowRunnerTest, EscapeAsksTheSceneToGoBackAndKeysStillReachTheGame) {
    int backs = 0;
    engine->onBackRequested = [&] { ++backs; };
    runner->handle(keyDown(SDLK_ESCAPE));
    runner->frame(1.0 / 60.0);
    // One key press gives one request, even though a frame has run since.
    EXPECT_EQ(backs, 1);
    // The window's use of Escape must not swallow it; the game's own input sees the press as well.
    EXPECT_TRUE(engine->input().getKeyDown("escape"));
    engine->onBackRequested = nullptr;
    runner->handle(keyDown(SDLK_ESCAPE));  // a scene with no way back: nothing happens
    EXPECT_EQ(backs, 1);
}

TEST_F(WindowRunnerTest, ClosingTheWindowEndsTheLoopWithoutAnotherFrame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued and not passed to handle(), so this also checks that frame() polls SDL itself.
    SDL_PushEvent(&quit);
    const auto frames = engine->time().frameCount;
    EXPECT_FALSE(runner->frame(1.0 / 60.0));
    EXPECT_TRUE(runner->closing());
    // The engine must not be stepped once more after the close: its count stays as it was.
    EXPECT_EQ(engine->time().frameCount, frames);
}

TEST_F(WindowRunnerTest, TheEngineCanEndTheLoopToo) {
    // Set before the loop starts, so run() has to look at it before its first frame. It ends with
    // 0 as a normal exit.
    engine->quitRequested = true;
    RunSettings settings;
    EXPECT_EQ(runner->run(settings), 0);
    EXPECT_EQ(runner->framesDrawn(), 0u);
}

TEST_F(WindowRunnerTest, F3ShowsTheDebugOverlay) {
    runner->frame(1.0 / 60.0);
    const glm::ivec2 size = window->drawableSize();
    // The same scene without the overlay, to compare with. Nothing in it moves, so a difference
    // later comes from the overlay.
    const PixelImage plain = Screenshot::capture(size.x, size.y);
    runner->handle(keyDown(SDLK_F3));
    ASSERT_TRUE(runner->overlay().visible());
    runner->frame(1.0 / 60.0);
    const PixelImage shown = Screenshot::capture(size.x, size.y);
    int changedTopLeft = 0, changedBottomRight = 0;
    // Compares a block of 120 by 40 pixels in two opposite corners, with picture rows counted from
    // the top. The bottom right block is the control: it must not change at all, while text in the
    // top left must alter more than 200 of its 4800 pixels.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            changedTopLeft += plain.at(x, y) != shown.at(x, y);
            changedBottomRight += plain.at(size.x - 1 - x, size.y - 1 - y) != shown.at(size.x - 1 - x, size.y - 1 - y);
        }
    EXPECT_GT(changedTopLeft, 200);
    EXPECT_EQ(changedBottomRight, 0);
    EXPECT_EQ(runner->overlay().objects(), engine->objectCount());
    runner->handle(keyDown(SDLK_F3));
    EXPECT_FALSE(runner->overlay().visible());
}

TEST_F(WindowRunnerTest, ACountedRunWritesItsLastFrame) {
    // Per process: other build folders may run this test at the same time.
    const auto file = std::filesystem::temp_directory_path() / ("ta-runner-shot-" + std::to_string(getpid())) / "last.png";
    std::filesystem::remove_all(file.parent_path());
    RunSettings settings;
    settings.frames = 3;
    // Each frame counts as exactly 1/60 s whatever the clock says, which is why the total below
    // can be compared with 3/60.
    settings.fixedFrameTime = 1.0 / 60.0;
    settings.screenshot = file;
    EXPECT_EQ(runner->run(settings), 0);
    EXPECT_EQ(runner->framesDrawn(), 3u);
    EXPECT_EQ(engine->time().frameCount, 3u);
    EXPECT_DOUBLE_EQ(engine->time().unscaledTime, 3.0 / 60.0);
    const PixelImage img = Screenshot::read(file);
    // Also catches a picture that could not be read, before a pixel of it is looked at.
    ASSERT_EQ(img.width, window->drawableSize().x);
    EXPECT_EQ(img.at(5, 5)[0], 51);  // the camera's background, 0.2 of full
    std::filesystem::remove_all(file.parent_path());

    // No folder can be made there, so the run must report the lost screenshot with exit code 1 and
    // not pass as a success.
    settings.screenshot = "/proc/forbidden/last.png";
    settings.frames = 1;
    EXPECT_EQ(WindowRunner(*engine, *window, *renderer, *devices).run(settings), 1);
}

} // namespace
} // namespace ta
