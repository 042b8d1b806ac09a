// The bench of the start menu's tests: a fresh engine with the game's content, its own data
// folder and preferences (never a player's saves), the start scene loaded and started, driven
// frame by frame at 1/60 s; and what the tests read off the menu's screens.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "content/GameContent.h"
#include "content/LevelTable.h"
#include "content/StartScene.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/DefaultProgress.h"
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

    static std::string textAt(GameObject& o, const std::string& child) {
        Transform* t = o.transform().find(child);
        Text* text = t ? t->gameObject().getComponent<Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // What the mission screen lists for a level of the table, built from the table itself.
    static std::vector<std::string> expectedRows(int index) {
        const LevelTable::Level& l = *LevelTable::level(index);
        std::vector<std::string> rows{"Kill " + std::to_string(l.opponents + l.bosses) + " opponents"};
        if (l.skillUses) rows.push_back("Use skill " + std::to_string(l.skillUses) + " times");
        if (l.seconds) rows.push_back("Complete the level in " + std::to_string(l.seconds) + " seconds");
        if (l.killsInARow) rows.push_back("Kill " + std::to_string(l.killsInARow) + " opponents consecutively");
        if (l.healthPercent) rows.push_back("Losing only " + std::to_string(l.healthPercent) + "% of blood");
        return rows;
    }
    // The rows on the mission screen, in order.
    std::vector<std::string> shownRows() {
        std::vector<std::string> rows;
        for (Transform* row : game().contentMissions->transform().children()) {
            if (!row->gameObject().activeSelf()) continue;  // an old row on its way out
            rows.push_back(row->child(1)->gameObject().getComponent<Text>()->text());
        }
        return rows;
    }
    GameObject& levelButton(int level) {
        Transform* page = game().contentLevels->transform().child(level / 10);
        return page->child(level % 10)->gameObject();
    }
    static bool visible(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    // Writes a progress file as a player's earlier runs would have left it.
    void writeProgress(const std::function<void(gameInfor&)>& change) {
        gameInfor g = DefaultProgress::record();
        change(g);
        ASSERT_TRUE(progress().write(g));
    }
};

} // namespace ta::testing
