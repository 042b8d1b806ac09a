// The first battle's controls hint: it shows in a player's first battle, stays while the player
// has only driven or only fired, goes once both happened, and is not shown in the next battle.
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "content/ControlsOverlay.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/ui/Graphic.h"
#include "player/ControlsHint.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct HintBattle : ::testing::Test {
    Preferences prefs;  // in memory, kept from one battle to the next
    std::unique_ptr<Engine> engine;

    void TearDown() override {
        engine.reset();
        Preferences::setCurrent(nullptr);
        GeneralScript::restoreInitialValues();
    }
    // A new deathmatch, into its first round; the hint waits while the skills are chosen.
    void battle(bool unseen = false) {
        engine.reset();
        GeneralScript::restoreInitialValues();
        Preferences::setCurrent(&prefs);
        EngineConfig cfg;
        cfg.unseen = unseen;
        engine = std::make_unique<Engine>(cfg);
        GameContent::registerAll(*engine);
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
        frames(2);
        EXPECT_FALSE(panelShown()) << "not over the skill choice";
        GameManager& gm = *GameManager::Instance();
        GeneralScript::chooseSkill1 = gm.listSkillAccept.at(0);
        GeneralScript::chooseSkill2 = gm.listSkillAccept.at(1);
        GeneralScript::chooseSkill3 = gm.listSkillAccept.at(2);
        frames(90);  // the round message is over: the tanks drive
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    void hold(const char* key, int n) {
        engine->input().pressKey(key);
        frames(n);
        engine->input().releaseKey(key);
        frames(1);
    }
    ControlsHint& hint() { return *engine->find(ControlsOverlay::kName)->getComponent<ControlsHint>(); }
    bool panelShown() { return hint().panel && hint().panel->activeInHierarchy(); }
};

TEST_F(HintBattle, ShownInTheFirstBattleGoneAfterDrivingAndFiringNotShownAgain) {
    battle();
    EXPECT_TRUE(hint().showing());
    EXPECT_TRUE(panelShown());

    struct Step {
        const char* key;
        bool showingAfter;
    };
    // Driving alone, or driving again, does not teach the whole hint; firing completes it.
    const Step steps[] = {{"d", true}, {"w", true}, {"space", false}};
    for (const Step& s : steps) {
        hold(s.key, 20);
        EXPECT_EQ(hint().showing(), s.showingAfter) << "after " << s.key;
        EXPECT_EQ(panelShown(), s.showingAfter) << "after " << s.key;
    }
    EXPECT_TRUE(hint().moved());
    EXPECT_TRUE(hint().fired());
    EXPECT_EQ(prefs.getInt(ControlsHint::kLearnedKey), 1);

    battle();  // the next battle, same player
    EXPECT_FALSE(hint().showing());
    EXPECT_FALSE(panelShown());
    frames(60);
    EXPECT_FALSE(panelShown()) << "it never comes back";
}

TEST_F(HintBattle, FiringAloneKeepsItAndItNeverTakesATouch) {
    battle();
    hold("space", 20);
    EXPECT_TRUE(hint().fired());
    EXPECT_FALSE(hint().moved());
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(prefs.hasKey(ControlsHint::kLearnedKey));
    for (Transform* part : {&hint().panel->transform(), hint().panel->transform().child(0)}) {
        const Graphic* g = part->gameObject().getComponent<Graphic>();
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->raycastTarget()) << part->gameObject().name();
    }
}

// A headless battle (the sims, the autopilot's runs) has nobody to teach: it shows nothing and
// stores nothing, however the tank is driven.
TEST_F(HintBattle, AHeadlessBattleNeitherShowsNorStoresIt) {
    battle(/*unseen=*/true);
    hold("d", 20);
    hold("space", 20);
    EXPECT_FALSE(hint().showing());
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(prefs.hasKey(ControlsHint::kLearnedKey));
}

} // namespace
} // namespace ta
