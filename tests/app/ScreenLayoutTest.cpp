// Every screen a player meets, in a real window at the screen shapes of phones and desktops,
// portrait included: each control lies inside the screen and on no other control, no label is cut
// at the screen's edge, and the campaign HUD's mission rows lie under no control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "app/WindowPlay.h"
#include "battle/BattlePause.h"
#include "battle/GameManager.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/ControlsOverlay.h"
#include "content/DeathmatchScene.h"
#include "content/GameContent.h"
#include "content/LevelTable.h"
#include "content/StartScene.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "player/TankHealth.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Opens the game's scenes at several window shapes, brings up one screen after another and
// measures the rectangles of what shows. Each test loads a scene through openInWindow, steps the
// engine by fixed frames until the wanted panel is up, and hands check() a ScreenView naming the
// objects to look at. check() gathers the visible controls, then tests them against the screen,
// against each other and against the rows that must stay clear. Choices such as the level and the
// skills live in GeneralScript's global values, so they are set before the scene that uses them
// loads and restored around each test.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSettleFrames = 45;  // a menu slide takes 30
// Allowance for rounding in the layout, used in both directions: a rectangle may stick out by this
// much, and an overlap or a visible strip no thicker than this does not count.
constexpr float kPixelSlack = 0.5f;

struct ScreenShape {
    int width, height;
};

std::string show(const Rect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ") + (" + std::to_string(r.size.x) + ", " +
           std::to_string(r.size.y) + ")";
}

// Both sides of the shared area must exceed the slack, so neighbours that touch along an edge
// pass: a shared strip of 0.4 by 100 pixels is no overlap.
bool overlap(const Rect& a, const Rect& b) {
    const Rect i = a.intersection(b);
    return i.width() > kPixelSlack && i.height() > kPixelSlack;
}

// Builds the path from the root down, in the same "Root/Child" form that find() takes, so a path
// in a failure message can be looked up directly.
std::string pathOf(const GameObject& o) {
    const Transform* parent = o.transform().parent();
    return parent ? pathOf(parent->gameObject()) + "/" + o.name() : o.name();
}

// The walk starts at the parent, so an object is not below itself.
bool isBelow(const GameObject& o, const GameObject& ancestor) {
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// What of an element shows: its rectangle cut by the masks above it (a list scrolled away shows
// nothing).
Rect visiblePart(GameObject& o) {
    Rect r = rectTransformOf(o).screenRect();
    // Masks can be nested, so each enabled one above the element narrows the rectangle further. A
    // mask on the element itself is not applied, as the walk starts at its parent.
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        if (const RectMask* mask = t->gameObject().getComponent<RectMask>(); mask && mask->enabled())
            r = r.intersection(rectTransformOf(t->gameObject()).screenRect());
    return r;
}

bool shows(const Rect& r) { return r.width() > kPixelSlack && r.height() > kPixelSlack; }

// A control as check() needs it: the path for messages, the object to tell parts of a control from
// separate ones, and the rectangle already cut by its masks.
struct Element {
    std::string path;
    const GameObject* object;
    Rect rect;
};

// One screen as the player sees it: the objects it is made of (the panels under a modal one are
// left out: the modal one covers them), the controls that are not buttons, and the rows that must
// stay clear of every control.
struct ScreenView {
    // A null root is skipped, and so is a null extra control, because find() has already recorded
    // the failure. A null row ends the check.
    std::vector<GameObject*> roots;
    std::vector<GameObject*> extraControls;
    std::vector<GameObject*> rows;
};

class ScreenLayout : public ::testing::TestWithParam<ScreenShape> {
protected:
    testing::TempFolder folder;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        // The offscreen driver is chosen only when neither a video driver nor a display is set, so
        // a machine with a display opens a real window.
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The last argument 0 keeps an audio driver that is already set.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // These values are global and outlive a test, so they are put back before the engine
        // starts and again in TearDown.
        GeneralScript::restoreInitialValues();
        prefs = std::make_unique<Preferences>(folder.path());
        Preferences::setCurrent(prefs.get());
        EngineConfig cfg;
        cfg.dataFolder = folder.path();
        cfg.cacheFolder = folder.path() / "cache";
        engine = std::make_unique<Engine>(cfg);
        GameContent::registerAll(*engine);
    }
    void TearDown() override {
        // The order matters: the engine goes while the preferences are still current, in case its
        // objects use them as they are destroyed. The global pointer is then cleared before the
        // fixture frees the preferences it points to.
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }

    // The scene loaded and shown in a window of the shape for its first frames; the test goes on
    // frame by frame at that size. Without an OpenGL context the screen takes the size alone.
    void openInWindow(const char* scene) {
        ASSERT_TRUE(engine->scenes().loadNow(scene));
        const ScreenShape shape = GetParam();
        LaunchOptions options;
        options.width = shape.width;
        options.height = shape.height;
        // The limit of two frames makes the window runner return, so the test can step the same
        // engine itself.
        options.frames = 2;
        std::ostringstream out, err;
        const int code = WindowPlay::run(*engine, options, out, err);
        // Failing to open a window is the one error accepted here, so the layout can still be
        // checked on a machine without OpenGL. Setting the size by hand then stands in for the
        // window, and any other error fails the test.
        if (code != 0) {
            ASSERT_NE(err.str().find("cannot open the game window"), std::string::npos) << err.str();
            engine->service<Screen>().setSize(shape.width, shape.height);
        }
        ASSERT_EQ(engine->service<Screen>().width(), shape.width);
        ASSERT_EQ(engine->service<Screen>().height(), shape.height);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    // The condition is tested before each frame and once more after the last, so a condition that
    // already holds costs no frame. The limit of 900 used by the tests is 15 seconds of game time.
    template <class P>
    bool framesUntil(P pred, int max) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            engine->frame(kFrame);
        }
        return pred();
    }
    // A missing object is recorded as a failure but does not stop the test, so the caller still
    // gets the null pointer.
    GameObject* find(const std::string& path) {
        GameObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }

    Rect whole() const {
        const Screen& s = engine->service<Screen>();
        return {{0, 0}, {static_cast<float>(s.width()), static_cast<float>(s.height())}};
    }
    // The slack applies on all four sides: on a screen 1280 wide a right edge at 1280.4 passes and
    // one at 1280.6 fails.
    bool inside(const Rect& r) const {
        const Rect w = whole();
        return r.min.x >= w.min.x - kPixelSlack && r.min.y >= w.min.y - kPixelSlack &&
               r.max().x <= w.max().x + kPixelSlack && r.max().y <= w.max().y + kPixelSlack;
    }

    // Collects what a player could touch: the Selectable components below the roots and the extra
    // controls passed by hand. Inactive objects and those hidden by a mask are left out, so a
    // button scrolled out of a list can neither leave the screen nor cover another.
    std::vector<Element> controlsOf(const ScreenView& view) {
        std::vector<Element> out;
        auto add = [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            const Rect r = visiblePart(o);
            if (shows(r)) out.push_back({pathOf(o), &o, r});
        };
        for (GameObject* root : view.roots) {
            if (!root) continue;
            std::vector<Selectable*> found;
            root->getComponentsInChildren<Selectable>(found);
            for (Selectable* s : found) add(s->gameObject());
        }
        for (GameObject* extra : view.extraControls)
            if (extra) add(*extra);
        return out;
    }

    // The checks of one screen, named for the failure messages.
    void check(const std::string& name, const ScreenView& view) {
        SCOPED_TRACE(name);
        const std::vector<Element> controls = controlsOf(view);
        // Without this, a screen that failed to open would pass, since the loops below would have
        // nothing to test.
        EXPECT_FALSE(controls.empty()) << name << " shows no control";
        for (const Element& c : controls) EXPECT_TRUE(inside(c.rect)) << c.path << " leaves the screen: " << show(c.rect);
        // Starting j after i compares each pair once and no control with itself.
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Element &a = controls[i], &b = controls[j];
                if (isBelow(*a.object, *b.object) || isBelow(*b.object, *a.object)) continue;  // a part of a control
                EXPECT_FALSE(overlap(a.rect, b.rect))
                    << a.path << " " << show(a.rect) << " lies on " << b.path << " " << show(b.rect);
            }
        for (GameObject* root : view.roots) {
            if (!root) continue;
            std::vector<Text*> texts;
            root->getComponentsInChildren<Text>(texts);
            for (Text* t : texts) {
                // An empty or disabled text draws nothing, so its rectangle may lie anywhere.
                if (t->text().empty() || !t->enabled()) continue;
                // The masked rectangle is the one tested, so a label that a scrolling list cuts
                // inside the screen is accepted.
                const Rect r = visiblePart(t->gameObject());
                if (shows(r)) {
                    EXPECT_TRUE(inside(r)) << pathOf(t->gameObject()) << " is cut: " << show(r);
                }
            }
        }
        for (GameObject* row : view.rows) {
            ASSERT_NE(row, nullptr);
            // Rows are measured in full, without masks, because a mission row must be readable as
            // a whole.
            const Rect r = rectTransformOf(*row).screenRect();
            EXPECT_TRUE(inside(r)) << pathOf(*row) << " leaves the screen: " << show(r);
            for (const Element& c : controls)
                EXPECT_FALSE(overlap(r, c.rect)) << pathOf(*row) << " " << show(r) << " lies under " << c.path << " "
                                                 << show(c.rect);
        }
    }

    // The battle's controls that are not buttons: the fire button and the movement stick.
    std::vector<GameObject*> battleExtras(const char* root) {
        // The stick belongs to the controls overlay, which has a root of its own, so its path does
        // not begin with the battle's root.
        return {find(std::string(root) + "/HUD/BtnShoot"), find(std::string(ControlsOverlay::kName) + "/MoveArea/MoveStick")};
    }
};

// --- the start menu ---

struct MenuStep {
    // One stop on the walk through the menu. The steps act on the same running game, so each open
    // function starts from the screen the step before left behind.
    const char* name;
    std::function<void(StartSceneGame&)> open;
    // The modal panel the step shows over the screen below; none: the whole menu canvas.
    std::function<GameObject*(StartSceneGame&)> modal;
};

TEST_P(ScreenLayout, EveryMenuScreenFits) {
    openInWindow(StartScene::kName);
    frames(1);
    StartSceneGame& game = *StartSceneGame::Instance();
    auto home = [](StartSceneGame& g) { g.BackToHome(); };
    // The order is part of the test: the reset question is asked from the settings, and the steps
    // after a question cancel it first so that it does not stay over the next screen. Adding or
    // moving a step means checking what its neighbours leave open.
    const MenuStep steps[] = {
        {"home", home, nullptr},
        {"settings", [](StartSceneGame& g) { g.Setting(); }, [](StartSceneGame& g) { return g.areaSetting.get(); }},
        {"reset question", [](StartSceneGame& g) { g.AskResetProgress(); },
         [](StartSceneGame& g) { return g.confirmReset.get(); }},
        {"quit question",
         [](StartSceneGame& g) {
             g.CancelResetProgress();
             g.Setting();
             g.AskQuit();
         },
         [](StartSceneGame& g) { return g.confirmQuit.get(); }},
        {"deathmatch tank panel",
         [](StartSceneGame& g) {
             g.CancelQuit();
             g.ClickMode1();
         },
         nullptr},
        {"map choice",
         [](StartSceneGame& g) {
             g.BackToHome();
             g.ClickMode2();
         },
         nullptr},
        {"level grid",
         [](StartSceneGame& g) {
             // The map is chosen by hand here, before SelectMaps opens the grid for it. The
             // missions step then goes on from this grid.
             GeneralScript::numSelectMaps = 0;
             g.SelectMaps();
         },
         nullptr},
        {"missions", [](StartSceneGame& g) { g.NextToMission(0); }, nullptr},
        {"chest shop",
         [](StartSceneGame& g) {
             g.BackToHome();
             g.ClickShop();
         },
         nullptr},
        {"inventory",
         [](StartSceneGame& g) {
             g.BackToHome();
             g.ClickInventory();
         },
         nullptr},
        {"card shop",
         [](StartSceneGame& g) {
             g.BackToHome();
             g.ClickShopCard();
         },
         nullptr},
        {"coin shop",
         [](StartSceneGame& g) {
             g.BackToHome();
             g.ClickShopMoney();
         },
         nullptr},
    };
    for (const MenuStep& step : steps) {
        step.open(game);
        frames(kSettleFrames);
        GameObject* modal = step.modal ? step.modal(game) : nullptr;
        // A modal that is missing must fail here, because the check below would otherwise fall
        // back to the whole menu canvas and pass without the question ever being shown.
        if (step.modal) {
            ASSERT_TRUE(modal && modal->activeInHierarchy()) << step.name;
        }
        check(step.name, {{modal ? modal : find("StartMenu/Menu")}, {}, {}});
    }
}

// --- a campaign level: skill choice, HUD with its mission rows, pause, leave question, results ---

// The level with the most HUD rows (the kill row and every counted mission).
int levelWithMostRows() {
    // Starting at -1 lets a level without counted missions be chosen too, and the strict
    // comparison keeps the first level on a tie.
    int best = 0, most = -1;
    for (int i = 0; i < LevelTable::kLevels; ++i) {
        const LevelTable::Level& l = *LevelTable::level(i);
        // Each comparison adds 0 or 1, so a level with skill uses and a time but no kills in a row
        // counts 2. The kill row is left out, as it is the same for all levels.
        const int rows = (l.skillUses > 0) + (l.seconds > 0) + (l.killsInARow > 0);
        if (rows > most) {
            most = rows;
            best = i;
        }
    }
    return best;
}

TEST_P(ScreenLayout, EveryCampaignPanelAndTheHudFit) {
    const int level = levelWithMostRows();
    LevelTable::selectLevel(level);
    openInWindow(CampaignScene::kName);
    GameManagerLevels& gm = *GameManagerLevels::Instance();
    GameObject* back = find("MainLevelGame/BackControl");
    // No skills were chosen beforehand in this test, unlike in the other battle tests, so the
    // choice panel is up first. Nothing here picks one either: the round has to start by itself
    // within the wait below.
    ASSERT_TRUE(gm.chooseSkills && gm.chooseSkills->activeInHierarchy());
    check("skill choice", {{gm.chooseSkills.get(), back}, {}, {}});

    ASSERT_TRUE(framesUntil([&] { return gm.roundPlaying; }, 900));
    std::vector<GameObject*> rows{find("MainLevelGame/HUD/LevelTitle")};
    for (Transform* row : gm.contentMissions->transform().children()) rows.push_back(&row->gameObject());
    // Three is the least possible: the title, the kill row and one counted mission.
    EXPECT_GE(rows.size(), 3u) << "level " << level + 1 << " shows its kill row and its counted missions";
    check("campaign HUD", {{gm.mainGame.get(), back}, battleExtras("MainLevelGame"), rows});

    BattlePause& pause = *find("MainLevelGame/Pause")->getComponent<BattlePause>();
    pause.Open();
    frames(1);
    check("pause", {{pause.panel.get(), back}, {}, {}});
    pause.AskLeave();
    frames(1);
    // The question covers the pause panel, so only the question and the back control are passed
    // on.
    check("leave question", {{pause.confirmLeave.get(), back}, {}, {}});
    // Both panels are closed in reverse order, so that the battle runs again and can reach its
    // result in the wait below.
    pause.CancelLeave();
    pause.Resume();
    frames(1);

    // Switching the player's tank off counts as losing it, which brings up the lost level's result
    // without a fight.
    gm.tankPlayerNT->transform().child(0)->gameObject().setActive(false);
    ASSERT_TRUE(framesUntil([&] { return gm.resultShown; }, 900));
    frames(120);  // the rows and stars fly in
    check("lost level's result", {{gm.loser.get(), back}, {}, {}});
}

// Every mission row shows on levels with two and with three of them (levels 6 and 10 once showed
// none), each clear of every control.
TEST_P(ScreenLayout, EveryLevelsMissionRowsShow) {
    // With the three skills chosen in advance, the tests need not deal with the choice panel.
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 1;
    GeneralScript::chooseSkill3 = 2;
    // The start menu serves only to open the window at the right size; the campaign scenes are
    // then loaded into the same engine.
    openInWindow(StartScene::kName);
    // These are indices from 0, so 5 and 9 are levels 6 and 10.
    for (int level : {5, 9, levelWithMostRows()}) {
        LevelTable::selectLevel(level);
        ASSERT_TRUE(engine->scenes().loadNow(CampaignScene::kName));
        // The manager is fetched again after each load, since the pointer from the scene before is
        // no longer good.
        GameManagerLevels& gm = *GameManagerLevels::Instance();
        ASSERT_TRUE(framesUntil([&] { return gm.roundPlaying; }, 900));
        const LevelTable::Level& l = *LevelTable::level(level);
        std::vector<GameObject*> rows;
        for (Transform* row : gm.contentMissions->transform().children()) {
            rows.push_back(&row->gameObject());
            const Text* text = row->gameObject().getComponentInChildren<Text>();
            EXPECT_TRUE(text && !text->text().empty() && row->gameObject().activeInHierarchy()) << pathOf(row->gameObject());
        }
        // The 1 is the kill row; a level with two counted missions must show 3 rows. The title is
        // not among them here.
        EXPECT_EQ(rows.size(), 1u + (l.skillUses > 0) + (l.seconds > 0) + (l.killsInARow > 0)) << "level " << level + 1;
        check("HUD of level " + std::to_string(level + 1),
              {{gm.mainGame.get(), find("MainLevelGame/BackControl")}, battleExtras("MainLevelGame"), rows});
    }
}

TEST_P(ScreenLayout, TheWonLevelsResultFits) {
    LevelTable::selectLevel(0);
    // One enemy in all, so that removing it wins the level. These values are written after
    // selectLevel, so they are the ones in place when the scene loads.
    GeneralScript::totalTankMode2 = 1;
    GeneralScript::totalBossMode2 = 0;
    GeneralScript::numAppearFirstTime = 1;
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 1;
    GeneralScript::chooseSkill3 = 2;
    openInWindow(CampaignScene::kName);
    GameManagerLevels& gm = *GameManagerLevels::Instance();
    // A playing round may not have an enemy yet, and taking child 0 below needs one.
    ASSERT_TRUE(framesUntil([&] { return gm.roundPlaying && gm.competitorNT->transform().childCount() > 0; }, 900));
    // With this much health the player cannot realistically be beaten before the result shows.
    gm.tankPlayerNT->transform().child(0)->gameObject().getComponent<TankHealth>()->m_CurrentHealth = 1'000'000;
    // The enemy is destroyed directly and not by a shot, so the kill is counted by hand before any
    // further frame runs.
    GeneralScript::pointKills = 1;
    engine->destroy(&gm.competitorNT->transform().child(0)->gameObject());
    ASSERT_TRUE(framesUntil([&] { return gm.resultShown; }, 900));
    frames(120);
    // resultShown is true after a defeat as well, so this makes sure that the panel about to be
    // checked is the winner's.
    ASSERT_TRUE(gm.youWinOrLose);
    check("won level's result", {{gm.winner.get(), find("MainLevelGame/BackControl")}, {}, {}});
}

// --- a window turned or resized while a screen shows ---

TEST_P(ScreenLayout, ScreensFitAgainRightAfterTheWindowTurns) {
    openInWindow(StartScene::kName);
    frames(1);
    const ScreenShape shape = GetParam();
    Screen& screen = engine->service<Screen>();
    screen.setSize(shape.height, shape.width);  // what the window runner does on a resize
    // A single frame is given on purpose: the layout must fit right after the turn, not once an
    // animation has settled.
    frames(1);
    check("home turned", {{find("StartMenu/Menu")}, {}, {}});
    StartSceneGame::Instance()->ClickShopCard();
    // The shop slides in at the turned size, so turning back then tests a panel that was laid out
    // for the other shape.
    frames(kSettleFrames);
    screen.setSize(shape.width, shape.height);
    frames(1);
    check("card shop turned back", {{find("StartMenu/Menu")}, {}, {}});

    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 1;
    GeneralScript::chooseSkill3 = 2;
    LevelTable::selectLevel(levelWithMostRows());
    ASSERT_TRUE(engine->scenes().loadNow(CampaignScene::kName));
    GameManagerLevels& gm = *GameManagerLevels::Instance();
    ASSERT_TRUE(framesUntil([&] { return gm.roundPlaying; }, 900));
    // The battle is turned while the round is running, so its HUD, controls and mission rows all
    // have to move in the next frame.
    screen.setSize(shape.height, shape.width);
    frames(1);
    std::vector<GameObject*> rows;
    for (Transform* row : gm.contentMissions->transform().children()) rows.push_back(&row->gameObject());
    check("campaign HUD turned", {{gm.mainGame.get(), find("MainLevelGame/BackControl")}, battleExtras("MainLevelGame"), rows});
}

// --- a deathmatch's result ---

TEST_P(ScreenLayout, TheDeathmatchResultFits) {
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 1;
    GeneralScript::chooseSkill3 = 2;
    openInWindow(DeathmatchScene::kName);
    GameManager& gm = *GameManager::Instance();
    frames(30);
    // The result is asked for directly, which spares the test from playing a whole match to its
    // end.
    gm.ShowResultGame();
    frames(120);
    ASSERT_TRUE(gm.showResultGame && gm.showResultGame->activeInHierarchy());
    check("deathmatch result", {{gm.showResultGame.get(), find("MainGame/BackControl")}, {}, {}});
}

// GoogleTest allows only letters, digits and underscores in these names, so the sides are joined
// by an x, as in 1280x720.
std::string shapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Each test runs once per shape, three wide and two tall. The tall ones are two of the wide ones
// turned.
INSTANTIATE_TEST_SUITE_P(PlayersScreens, ScreenLayout,
                         ::testing::Values(ScreenShape{1280, 720}, ScreenShape{1920, 1080}, ScreenShape{800, 480},
                                           ScreenShape{480, 800}, ScreenShape{720, 1280}),
                         shapeName);

} // namespace
} // namespace ta
