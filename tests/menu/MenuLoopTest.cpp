// The whole loop as a player meets it: from the start menu into level 1, its result, NEXT LEVEL
// back to the menu on level 2's mission screen with the new stars and locks, and on into level 2.
#include <gtest/gtest.h>

#include "battle/GameManagerLevels.h"
#include "battle/LoadScenes.h"
#include "content/CampaignScene.h"
#include "menu/MenuFixture.h"
#include "platform/ui/Text.h"
#include "player/TankHealth.h"

namespace ta {
namespace {

struct Loop : testing::MenuFixture {
    GameManagerLevels* level() { return GameManagerLevels::Instance(); }
    Button& button(const std::string& path) { return *menuObject(path)->getComponent<Button>(); }
    // From the map choice to the level's mission screen, then PLAY; true once the round is under way.
    bool playLevel(int index) {
        game().ClickMode2();
        GeneralScript::numSelectMaps = index / 10;
        game().SelectMaps();
        levelButton(index).getComponent<Button>()->click();
        if (!game().screenMission->activeSelf()) return false;
        button("Menu/Mode2/screenMission/BtnPlay").click();
        return framesUntil([&] { return level() && level()->roundPlaying; }, 900) >= 0;
    }
    // Every competitor that arrives is beaten at once by the player's fire; one skill used.
    void winTheRound() {
        level()->tankPlayerNT->transform().child(0)->gameObject().getComponent<TankHealth>()->m_CurrentHealth = 1'000'000;
        GeneralScript::timesUseSkills = 1;
        framesUntil([&] {
            for (Transform* c : level()->competitorNT->transform().children()) {
                if (c->gameObject().destroyPending()) continue;
                engine->destroy(&c->gameObject());
                ++GeneralScript::pointKills;
            }
            return level()->resultShown;
        }, 1800);
    }
};

TEST_F(Loop, ALevelsResultLeadsToTheNextMissionScreenWithTheNewStarsAndLocks) {
    openMenu();
    ASSERT_TRUE(playLevel(0));
    EXPECT_EQ(engine->scenes().activeSceneName(), CampaignScene::kName);
    EXPECT_EQ(GeneralScript::numSelectedLevel, 0);
    winTheRound();
    ASSERT_TRUE(level()->resultShown);
    ASSERT_TRUE(level()->youWinOrLose);
    const int stars = GeneralScript::pointStarLevels;
    EXPECT_EQ(stars, 3) << "kill, skill and time missions";
    level()->NextLevelGame();
    frames(2);
    ASSERT_EQ(engine->scenes().activeSceneName(), "StartScene");
    EXPECT_TRUE(game().screenMission->activeSelf());
    EXPECT_EQ(game().screenMission->transform().find("Tittle")->gameObject().getComponent<Text>()->text(), "LEVEL 2");
    EXPECT_EQ(GeneralScript::numSelectedLevel, 1);
    // The grid behind it shows what the result wrote.
    game().BackToLevel();
    EXPECT_TRUE(levelButton(1).getComponent<Button>()->interactable()) << "level 2 is open now";
    EXPECT_FALSE(levelButton(2).getComponent<Button>()->interactable());
    Transform* slots = levelButton(0).transform().find("grStar");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(slots->child(k)->child(1)->gameObject().activeSelf(), k < stars) << k;
    Text* coins = game().general->transform().child(1)->child(0)->gameObject().getComponent<Text>();
    EXPECT_EQ(coins->text(), std::to_string(stars * 150));
    // And on into level 2.
    ASSERT_TRUE(playLevel(1));
    EXPECT_EQ(GeneralScript::numSelectedLevel, 1);
    EXPECT_EQ(GeneralScript::totalTankMode2, 2);
    EXPECT_EQ(GeneralScript::conditionMSeconds, 40);
}

TEST_F(Loop, BackFromABattleOpensTheHomeScreenWithTheSkillSlotsEmpty) {
    openMenu();
    game().ClickMode1();
    button("Menu/Mode1/BtnPlay").click();
    ASSERT_GE(framesUntil([&] { return engine->scenes().activeSceneName() == "MainGame"; }, 10), 0);
    frames(400);
    engine->onBackRequested();
    frames(2);
    ASSERT_EQ(engine->scenes().activeSceneName(), "StartScene");
    EXPECT_TRUE(game().home->activeSelf());
    EXPECT_EQ(GeneralScript::chooseSkill1, -1);
    EXPECT_EQ(GeneralScript::modePlayer, 0);
}

} // namespace
} // namespace ta
