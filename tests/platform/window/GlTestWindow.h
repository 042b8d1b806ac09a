// A hidden window with an OpenGL context for drawing tests, an engine with a small screen, and
// helpers to read the picture back. Tests skip, saying why, when no context can be made.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/Screenshot.h"
#include "platform/window/Window.h"

namespace ta::testing {

class GlTestWindow : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        // ctest sets the offscreen driver; a bare run without a display gets it here.
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.vsync = false;
        std::string why;
        window = Window::open(settings, &why);
        if (!window)
            GTEST_SKIP() << "no OpenGL 3.3 core context could be made (" << why
                         << "); run with SDL_VIDEODRIVER=offscreen or under Xvfb to draw";
        renderer = GlRenderer::create(&why);
        ASSERT_NE(renderer, nullptr) << why;
        engine = std::make_unique<Engine>();
        const glm::ivec2 size = window->drawableSize();
        engine->service<Screen>().setSize(size.x, size.y);
    }

    void TearDown() override {
        engine.reset();
        renderer.reset();  // GL objects go before their context
        window.reset();
    }

    // Set TANKARENA_TEST_PICTURES to a folder to keep every picture drawn, named after its test.
    PixelImage draw() {
        const glm::ivec2 size = window->drawableSize();
        renderer->render(*engine, size);
        PixelImage img = Screenshot::capture(size.x, size.y);
        if (const char* folder = std::getenv("TANKARENA_TEST_PICTURES")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(info->name()) + "-" + std::to_string(drawn_++) + ".png";
            std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests
            Screenshot::write(std::filesystem::path(folder) / name, img);
        }
        return img;
    }

    // A pixel by screen coordinates as the game uses them (origin bottom left).
    static std::array<std::uint8_t, 4> atScreen(const PixelImage& img, float x, float y) {
        return img.at(static_cast<int>(x), img.height - 1 - static_cast<int>(y));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<Engine> engine;

private:
    int drawn_ = 0;
};

} // namespace ta::testing
