// The bench of a battle scene's tests: a fresh engine with the game's content and a preferences
// store in memory, driven frame by frame at 1/60 s.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "../platform/FrameSteps.h"

#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "state/GeneralScript.h"

namespace ta::testing {

struct BattleSceneFixture : ::testing::Test {
    static constexpr double kFrame = kTestFrame;

    Preferences prefs;  // in memory
    std::unique_ptr<Engine> engine;

    void TearDown() override {
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }
    // The shared state back at its start values, then a new engine with this seed (and this data
    // folder; none: no storage).
    void freshEngine(std::uint64_t seed, const std::filesystem::path& dataFolder = {}) {
        engine.reset();
        GeneralScript::restoreInitialValues();
        Preferences::setCurrent(&prefs);
        EngineConfig cfg;
        cfg.seed = seed;
        cfg.dataFolder = dataFolder;
        engine = std::make_unique<Engine>(cfg);
        GameContent::registerAll(*engine);
    }
    void frames(int n) { runFrames(*engine, n); }
    // Runs frames until the predicate holds; returns the frames it took (-1 if never within max).
    template <class P>
    int framesUntil(P pred, int max = 3000) {
        return testing::framesUntil(*engine, pred, max);
    }
};

} // namespace ta::testing
