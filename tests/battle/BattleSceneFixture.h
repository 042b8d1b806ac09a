// The bench of a battle scene's tests: a fresh engine with the game's content and a preferences
// store in memory, driven frame by frame at 1/60 s.
#pragma once
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "state/GeneralScript.h"

namespace ta::testing {

struct BattleSceneFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;

    Preferences prefs;  // in memory
    std::unique_ptr<Engine> engine;

    void TearDown() override {
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }
    // The shared state back at its start values, then a new engine with this seed.
    void freshEngine(std::uint64_t seed) {
        engine.reset();
        GeneralScript::restoreInitialValues();
        Preferences::setCurrent(&prefs);
        EngineConfig cfg;
        cfg.seed = seed;
        engine = std::make_unique<Engine>(cfg);
        GameContent::registerAll(*engine);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    // Runs frames until the predicate holds; returns the frames it took (-1 if never within max).
    template <class P>
    int framesUntil(P pred, int max = 3000) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return i;
            engine->frame(kFrame);
        }
        return -1;
    }
};

} // namespace ta::testing
