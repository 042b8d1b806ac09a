// The screenshot key and the share in a real (offscreen) window: the pictures hold the frame the
// window drew, at its size.
#include <gtest/gtest.h>

#include "content/ServiceObjects.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/window/InputDevices.h"
#include "platform/window/WindowRunner.h"
#include "platform/window/GlTestWindow.h"
#include "services/KIVSO.h"
#include "services/ScreenshotTheGame.h"
#include "state/StateTestSupport.h"

namespace ta::testing {
namespace {

// Saves pictures from a real window through the key and through the share, then reads the files
// back and compares size and colour with what the camera drew. SetUp builds the engine, the input
// devices and last the runner, which is handed all of them along with the base class's window and
// renderer. Each test lets one frame pass before it triggers a picture, and runs more frames
// before it looks for the result.
class ServicesInWindowTest : public GlTestWindow {
protected:
    // In bytes this is 0.2 * 255 = 51 for red and blue and 0.6 * 255 = 153 for green, the values
    // looked for in the saved pictures.
    static constexpr glm::vec4 kBackground{0.2f, 0.6f, 0.2f, 1.0f};

    void SetUp() override {
        GlTestWindow::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it must be
        // checked before the window is used.
        if (IsSkipped() || HasFatalFailure()) return;
        EngineConfig cfg;
        cfg.dataFolder = folder.path();
        cfg.cacheFolder = folder.path() / "cache";
        engine = std::make_unique<Engine>(cfg);
        const glm::ivec2 size = window->drawableSize();
        engine->service<Screen>().setSize(size.x, size.y);
        devices = std::make_unique<InputDevices>(false);
        runner = std::make_unique<WindowRunner>(*engine, *window, *renderer, *devices);
        engine->createObject("Camera")->addComponent<Camera>()->setBackgroundColor(kBackground);
    }
    void TearDown() override {
        // The runner was given references to the devices and the window, so it goes first.
        runner.reset();
        devices.reset();
        GlTestWindow::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner->frame(1.0 / 60.0);
    }
    void expectTheDrawnFrame(const std::filesystem::path& file) {
        const PixelImage saved = Screenshot::read(file);
        const glm::ivec2 size = window->drawableSize();
        // The size is settled before the pixel is read, so the centre lies inside the picture.
        ASSERT_EQ(saved.width, size.x) << file;
        ASSERT_EQ(saved.height, size.y) << file;
        const auto pixel = saved.at(size.x / 2, size.y / 2);
        // The margin leaves room for JPEG loss: green from 141 to 165 passes.
        EXPECT_NEAR(pixel[1], 153, 12) << "the camera's green background";
        EXPECT_NEAR(pixel[0], 51, 12);
    }

    statetest::TempFolder folder;
    std::unique_ptr<InputDevices> devices;
    std::unique_ptr<WindowRunner> runner;
};

TEST_F(ServicesInWindowTest, TheBKeySavesTheDrawnFrame) {
    engine->createObject("Screenshots")->addComponent<ScreenshotTheGame>();
    frames(1);
    engine->input().pressKey("b");
    frames(1);
    expectTheDrawnFrame(folder.path() / "screenshots" / "image0.jpg");
}

TEST_F(ServicesInWindowTest, ShareSavesTheDrawnFrame) {
    KIVSO* share = engine->createObject("Share")->addComponent<KIVSO>();
    frames(1);
    share->Share();
    frames(2);
    expectTheDrawnFrame(folder.path() / "cache" / "shared img.png");
}

// With no share sheet on the system, the note over the game names the saved file.
TEST_F(ServicesInWindowTest, AnOfflineShareNamesItsFileOnScreen) {
    engine->service<EventSystem>();
    engine->build([&] { ServiceObjects::build(*engine); });
    frames(1);
    ASSERT_NE(KIVSO::Instance(), nullptr);
    KIVSO::Instance()->Share();
    frames(2);
    ASSERT_TRUE(KIVSO::Instance()->note);
    EXPECT_TRUE(KIVSO::Instance()->note->gameObject().activeInHierarchy());
    const PixelImage shown = draw();
    int light = 0;  // the note's white letters near the bottom, over the green background
    // Only the bottom quarter is searched. The background has about 51 in red and blue, so it
    // fails both limits, while white passes both.
    for (int y = shown.height * 3 / 4; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.at(x, y)[0] > 110 && shown.at(x, y)[2] > 110) ++light;
    EXPECT_GT(light, 20);
}

} // namespace
} // namespace ta::testing
