// The bench of the start menu's tests: a fresh engine with the game's content, its own data
// folder and preferences (never a player's saves), the start scene loaded and started, driven
// frame by frame at 1/60 s.
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "content/GameContent.h"
#include "content/StartScene.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta::testing {

struct MenuFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;

    TempFolder folder;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<Engine> engine;

    void SetUp() override { GeneralScript::restoreInitialValues(); }
    void TearDown() override {
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }

    // A new engine on the test's data folder (what a fresh run of the game finds there).
    void freshEngine() {
        engine.reset();
        prefs = std::make_unique<Preferences>(folder.path());
        Preferences::setCurrent(prefs.get());
        EngineConfig cfg;
        cfg.dataFolder = folder.path();
        cfg.cacheFolder = folder.path() / "cache";
        engine = std::make_unique<Engine>(cfg);
        GameContent::registerAll(*engine);
    }
    // The start scene as the game opens on it: built, then its first frame (start-up) run.
    void openMenu() {
        if (!engine) freshEngine();
        ASSERT_TRUE(engine->scenes().loadNow(StartScene::kName));
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    template <class P>
    int framesUntil(P pred, int max = 600) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            engine->frame(kFrame);
        }
        return -1;
    }
    StartSceneGame& game() { return *StartSceneGame::Instance(); }
    ProgressFile progress() const { return ProgressFile(folder.path()); }

    // A press and release at the middle of an object, as a finger would, then one frame.
    void tap(GameObject& o) {
        const Rect r = rectTransformOf(o).screenRect();
        tapAt(r.min + r.size * 0.5f);
    }
    void tapAt(glm::vec2 at) {
        engine->input().pushPointer({1, PointerPhase::Down, at});
        engine->input().pushPointer({1, PointerPhase::Up, at});
        frames(1);
    }
    // The object at a path from the start menu's root, e.g. "Menu/Mode1/BtnBack".
    GameObject* menuObject(const std::string& path) { return engine->find("StartMenu/" + path); }
};

} // namespace ta::testing
