// An engine for the service tests: its own data and cache folders, its own preferences, every
// outside service replaced by a fake, and a frame reader that stands in for the window's.
#pragma once
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/ScreenCapture.h"
#include "platform/fakes/FakeAdvertising.h"
#include "platform/fakes/FakeDesktop.h"
#include "platform/fakes/FakeRemoteConfig.h"
#include "platform/fakes/FakeStartupServices.h"
#include "platform/fakes/FakeWebDownload.h"
#include "state/StateTestSupport.h"

namespace ta::testing {

class ServiceFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kFrameWidth = 64, kFrameHeight = 36;

    explicit ServiceFixture(bool withRenderer = true) : withRenderer_(withRenderer) {}

    void SetUp() override { makeEngine(folder.path() / "cache"); }

    // A fresh engine (a new run) on the same data folder.
    void makeEngine(const std::filesystem::path& cache) {
        engine.reset();
        EngineConfig cfg;
        cfg.dataFolder = folder.path();
        cfg.cacheFolder = cache;
        engine = std::make_unique<Engine>(cfg);
        OutsideServices& s = engine->service<OutsideServices>();
        s.setAdvertising(std::unique_ptr<FakeAdvertising>(ads = new FakeAdvertising));
        s.setRemoteConfig(std::unique_ptr<FakeRemoteConfig>(remote = new FakeRemoteConfig));
        s.setLinkOpener(std::unique_ptr<FakeLinkOpener>(links = new FakeLinkOpener));
        s.setShareSheet(std::unique_ptr<FakeShareSheet>(sheet = new FakeShareSheet));
        s.setPush(std::unique_ptr<FakePush>(push = new FakePush));
        s.setSocial(std::unique_ptr<FakeSocial>(social = new FakeSocial));
        s.setWebDownload(std::unique_ptr<FakeWebDownload>(web = new FakeWebDownload));
        if (withRenderer_) engine->service<ScreenCapture>().attach([this] { return drawnFrame(); });
    }

    // A frame as the window runs it: the engine's frame, then the drawn frame's captures.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine->frame(kFrame);
            engine->service<ScreenCapture>().serveFrame();
        }
    }

    PixelImage drawnFrame() const {
        PixelImage image;
        image.width = kFrameWidth;
        image.height = kFrameHeight;
        image.rgba.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight * 4, 0);
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 200;      // red
            image.rgba[i + 2] = 40;   // a little blue
        }
        return image;
    }

    statetest::TempFolder folder;
    statetest::ScopedPreferences prefs{folder.path()};
    statetest::LogCapture log;
    std::unique_ptr<Engine> engine;
    FakeAdvertising* ads = nullptr;
    FakeRemoteConfig* remote = nullptr;
    FakeLinkOpener* links = nullptr;
    FakeShareSheet* sheet = nullptr;
    FakePush* push = nullptr;
    FakeSocial* social = nullptr;
    FakeWebDownload* web = nullptr;

    bool logged(const std::string& words) const {
        for (const std::string& l : log.lines())
            if (l.find(words) != std::string::npos) return true;
        return false;
    }

private:
    bool withRenderer_;
};

} // namespace ta::testing
