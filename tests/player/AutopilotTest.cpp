// The autopilot of headless battles: its steering rule, and a real deathmatch in which it drives
// the player's tank and holds the fire button through the ordinary inputs.
#include <gtest/gtest.h>

#include <limits>

#include "app/Autopilot.h"
#include "battle/GameManager.h"
#include "content/DeathmatchScene.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "player/ButtonShooting.h"
#include "player/PlayerSkills.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Checks the autopilot at two levels. The steering rule is called as a static function over a
// table of positions, with no engine behind it; the fixture then loads the deathmatch scene and
// lets the pilot play it. fly() gives the pilot its turn before each engine frame, so that what it
// presses is there for the frame that follows. The outcome is read from the fire button, the input
// axis, the tagged shells and the static values of GeneralScript, which outlive a test and are
// therefore restored on both sides of it.
constexpr double kFrame = 1.0 / 60.0;

TEST(AutopilotSteering, ClosesInCirclesBacksOffAndTurnsFromWalls) {
    struct Case {
        const char* what;
        glm::vec3 from, target;
        glm::vec2 expected;
    };
    // With a range of 8, a target 20 away is far, one 6 away is in range and one 2 away is too
    // near, so the first three rows each meet a different part of the rule.
    const float range = 8.0f;
    const Case cases[] = {
        {"far: straight at it", {0, 0, 0}, {0, 0, 20}, {0, 1}},
        {"in range: around it", {0, 0, 0}, {0, 0, 6}, {1, 0}},
        {"too near: away, a little around", {0, 0, 0}, {0, 0, 2}, {0.5f, -1}},
        {"at the east wall: back west", {20, 0, 0}, {20, 0, 30}, {-1, 1}},
        {"at the south wall: back north", {0, 0, -20}, {-20, 0, -20}, {-1, 1}},
        {"on top of it: nothing but walls", {1, 0, 1}, {1, 0, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec2 way = Autopilot::steering(c.from, c.target, range, true);
        EXPECT_NEAR(way.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(way.y, c.expected.y, 1e-4f) << c.what;
    }
    // The same target 6 ahead gives x = 1 with true in the table and -1 with false: the flag
    // chooses the way round.
    EXPECT_NEAR(Autopilot::steering({0, 0, 0}, {0, 0, 6}, range, false).x, -1.0f, 1e-4f) << "the other way round";
}

struct AutopilotBattle : ::testing::Test {
    Preferences prefs;  // in memory
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Autopilot> pilot;

    void SetUp() override {
        GeneralScript::restoreInitialValues();
        Preferences::setCurrent(&prefs);
        engine = std::make_unique<Engine>();
        GameContent::registerAll(*engine);
        ASSERT_TRUE(engine->scenes().loadNow(DeathmatchScene::kName));
        pilot = std::make_unique<Autopilot>(*engine);
    }
    void TearDown() override {
        // The pilot was made over the engine, so it goes first; the preferences stay current until
        // the engine is gone.
        pilot.reset();
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }
    GameManager& gm() { return *GameManager::Instance(); }
    // Looked up afresh on each call. The result is null while the container is empty, so callers
    // test it before use.
    GameObject* tank() {
        Transform* t = gm().tankPlayerNT->transform().child(0);
        return t ? &t->gameObject() : nullptr;
    }
    void fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            pilot->beforeFrame();
            engine->frame(kFrame);
        }
    }
    // Needs a tank as soon as one competitor is active. With none active the result stays at the
    // largest float, which fails the closing-in check instead of passing it.
    float nearestCompetitor() {
        float best = std::numeric_limits<float>::max();
        for (Transform* c : gm().competitorNT->transform().children())
            if (c->gameObject().activeInHierarchy()) best = std::min(best, glm::distance(c->position(), tank()->transform().position()));
        return best;
    }
};

TEST_F(AutopilotBattle, DrivesTowardsTheCompetitorsAndHoldsFire) {
    ButtonShooting* button = gm().btnShoot->getComponent<ButtonShooting>();
    ASSERT_NE(button, nullptr);
    int frames = 0;
    // Waits at most 10 * 60 = 600 frames for the round to activate the tank.
    for (; frames < 10 * 60 && !(tank() && tank()->activeSelf()); ++frames) fly(1);
    ASSERT_TRUE(tank() && tank()->activeSelf()) << "the first round never started";
    EXPECT_FALSE(button->check) << "no press before the round plays";
    const glm::vec3 start = tank()->transform().position();
    const float before = nearestCompetitor();
    int shellsSeen = 0;
    // A shell is counted again in each frame it lives, so the sum shows that there were shells,
    // not how many were fired.
    for (int i = 0; i < 4 * 60 && tank()->activeSelf(); ++i) {
        fly(1);
        shellsSeen += static_cast<int>(engine->findObjectsWithTag("ShellPlayer").size());
    }
    EXPECT_TRUE(button->check) << "the fire button is held by a pointer";
    EXPECT_GT(shellsSeen, 0);
    EXPECT_GT(glm::distance(start, tank()->transform().position()), 3.0f);
    // Either bound will do, because a pilot that starts near enough circles instead of closing in.
    EXPECT_LT(nearestCompetitor(), std::max(before, Autopilot::engageDistance(GeneralScript::chooseTanks) * 1.5f));

    tank()->setActive(false);  // as when it dies
    fly(2);
    EXPECT_FALSE(button->check);
    EXPECT_EQ(engine->input().getAxis("Horizontal1"), 0.0f);
}

// With a competitor in reach the autopilot taps each ready skill button while it holds fire; a
// second finger, as a person's thumbs would.
TEST_F(AutopilotBattle, TapsEveryReadySkillButtonWithACompetitorInReach) {
    GeneralScript::chooseSkill1 = 0;
    GeneralScript::chooseSkill2 = 2;
    GeneralScript::chooseSkill3 = 3;
    ButtonShooting* button = gm().btnShoot->getComponent<ButtonShooting>();
    for (int i = 0; i < 20 * 60 && GeneralScript::timesUseSkills < 3; ++i) {
        fly(1);
        if (GeneralScript::timesUseSkills > 0 && tank() && tank()->activeSelf()) {
            EXPECT_TRUE(button->check) << "fire stays held through the taps";
        }
    }
    EXPECT_EQ(GeneralScript::timesUseSkills, 3);
    const PlayerSkills& skills = *PlayerSkills::Instance();
    // Three counted presses and three slots reloading together mean one press a slot; a slot
    // pressed twice would leave another one ready.
    for (const Skill& slot : skills.skills) EXPECT_FALSE(slot.ready()) << "each slot was used";
}

} // namespace
} // namespace ta
