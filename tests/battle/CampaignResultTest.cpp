// The campaign level's result in its scene: the rows of the won and the lost page, the coins
// credited and shown, the progress written by rereading it, the stars flying in, the buttons,
// and the video reward taken at most once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "BattleSceneFixture.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/LevelTable.h"
#include "menu/Shop.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/effects/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/TankHealth.h"
#include "services/KIVBridge.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

constexpr double kFrame = testing::BattleSceneFixture::kFrame;

struct ResultFixture : testing::BattleSceneFixture {
    testing::TempFolder folder;

    ProgressFile file() const { return ProgressFile(folder.path()); }
    gameInfor stored() const {
        gameInfor g;
        EXPECT_TRUE(file().read(g));
        return g;
    }
    // Level `index` selected with one competitor to beat, on a data folder holding `progress`.
    void select(int index, const gameInfor& progress = DefaultProgress::record()) {
        EXPECT_TRUE(file().write(progress));
        freshEngine(1, folder.path());
        LevelTable::selectLevel(index);
        GeneralScript::totalTankMode2 = 1;
        GeneralScript::totalBossMode2 = 0;
        GeneralScript::numAppearFirstTime = 1;
    }
    GameManagerLevels& gm() { return *GameManagerLevels::Instance(); }
    GameObject* player() { return &gm().tankPlayerNT->transform().child(0)->gameObject(); }
    // Skills already in the slots, as a next-level press leaves them, so the level starts at once;
    // then the round under way, and a player's tank that outlasts any fire.
    void startPlaying() {
        GeneralScript::chooseSkill1 = 0;
        GeneralScript::chooseSkill2 = 1;
        GeneralScript::chooseSkill3 = 2;
        ASSERT_TRUE(engine->scenes().loadNow(CampaignScene::kName));
        ASSERT_GE(framesUntil([&] { return gm().roundPlaying; }), 0);
        player()->getComponent<TankHealth>()->m_CurrentHealth = 1'000'000;
    }
    // Won: the one competitor gone and credited; lost: the player's tank down. Then the result.
    void finish(bool won, int kills) {
        GeneralScript::pointKills = kills;
        if (won) engine->destroy(&gm().competitorNT->transform().child(0)->gameObject());
        else player()->setActive(false);
        ASSERT_GE(framesUntil([&] { return gm().resultShown; }), 0);
    }
    Transform& rows() { return (gm().youWinOrLose ? gm().cntShowMissionWinner : gm().cntShowMissionLoser)->transform(); }
    std::string rowText(int row, const char* child) {
        Transform* t = rows().child(row)->find(child);
        return t ? t->gameObject().getComponent<Text>()->text() : "<none>";
    }
    bool rowShows(int row, const char* child) { return rows().child(row)->find(child)->gameObject().activeSelf(); }
    GameObject& pageChild(const char* name) {
        GameObject* page = gm().youWinOrLose ? gm().winner.get() : gm().loser.get();
        return page->transform().find(name)->gameObject();
    }
    Button& videoButton() { return *pageChild("viewVideo").getComponent<Button>(); }
    float money() const { return prefs.getFloat(GeneralScript::kMoneyKey, 0); }
};

// Level 1: the kill mission, one skill use and 30 seconds; 150 coins a star.
TEST_F(ResultFixture, ThreeMissionsTwoPaidBeforePayHalvesButTheCreditIsStarsTimesTheRewardAndThePageSaysSo) {
    gameInfor progress = DefaultProgress::record();
    progress.levelInfor[0].totalTankMode2 = 1;     // kill, paid before
    progress.levelInfor[0].conditionMSeconds = 1;  // time, paid before
    select(0, progress);
    GeneralScript::moneyPerLevel = 300;
    startPlaying();
    GeneralScript::timesUseSkills = 1;
    finish(true, 1);
    ASSERT_EQ(rows().childCount(), 3);
    const std::vector<std::vector<std::string>> expected = {
        {"Kill 1/1 opponents", "True", "150"},
        {"Use skill 1/1 times", "True", "300"},
        {"Complete the level in 30 seconds", "True", "150"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rowText(i, "txtMission"), expected[static_cast<size_t>(i)][0]);
        EXPECT_EQ(rowText(i, "txtResult"), expected[static_cast<size_t>(i)][1]);
        EXPECT_EQ(rowText(i, "txtMoney"), expected[static_cast<size_t>(i)][2]);
        EXPECT_TRUE(rowShows(i, "activeUnit"));
        EXPECT_FALSE(rowShows(i, "inactiveUnit"));
    }
    EXPECT_EQ(GeneralScript::pointStarLevels, 3);
    EXPECT_EQ(gm().coinsCredited, 900);
    EXPECT_FLOAT_EQ(money(), 900);
    EXPECT_EQ(gm().txtTotalWinner->text(), "Coins earned: 900");
    const gameInfor after = stored();
    EXPECT_EQ(after.levelInfor[0].arrStar, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(after.levelInfor[0].conditionMTimes, 1) << "first reward marked";
    EXPECT_TRUE(after.levelInfor[1].isLock);
    EXPECT_TRUE(gm().nextLevelOpened);
}

TEST_F(ResultFixture, ALostLevelWithItsSkillUsesEarnsOneStarAndItsCoinsAndOpensNothing) {
    select(0);
    startPlaying();
    GeneralScript::timesUseSkills = 1;
    finish(false, 0);
    EXPECT_TRUE(gm().loser->activeSelf());
    EXPECT_FALSE(gm().winner->activeSelf());
    ASSERT_EQ(rows().childCount(), 3);
    EXPECT_EQ(rowText(0, "txtResult"), "False");
    EXPECT_EQ(rowText(1, "txtResult"), "True");
    EXPECT_EQ(rowText(2, "txtResult"), "False") << "no time record without every kill";
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(rowShows(i, "activeUnit")) << "the lost look, whatever the mission";
        EXPECT_TRUE(rowShows(i, "inactiveUnit"));
    }
    EXPECT_EQ(GeneralScript::pointStarLevels, 1);
    EXPECT_FLOAT_EQ(money(), 150);
    EXPECT_EQ(gm().txtTotalLoser->text(), "Coins earned: 150");
    const gameInfor after = stored();
    EXPECT_EQ(after.levelInfor[0].arrStar, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(after.levelInfor[0].totalTankMode2, 0);
    EXPECT_EQ(after.levelInfor[0].conditionMTimes, 1);
    EXPECT_FALSE(after.levelInfor[1].isLock);
    EXPECT_FALSE(gm().nextLevels);
}

// Beside the page's look, each row takes its own mission's colour: the achieved look (green, with
// its tick) or the missed one (grey), on a lost level as on a won one; the texts stay as they are.
TEST_F(ResultFixture, EachRowIsColouredByItsOwnMission) {
    struct Case {
        bool won;
        int kills;
        std::vector<bool> achieved;  // kill, skill use, time
    };
    const Case cases[] = {{false, 0, {false, true, false}}, {true, 1, {true, false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        select(0);
        startPlaying();
        GeneralScript::timesUseSkills = c.won ? 0 : 1;
        finish(c.won, c.kills);
        ASSERT_EQ(rows().childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const bool achieved = c.achieved[static_cast<size_t>(i)];
            EXPECT_EQ(rowText(i, "txtResult"), achieved ? "True" : "False") << "row " << i;
            EXPECT_EQ(rowShows(i, "achievedUnit"), achieved) << "row " << i;
            EXPECT_EQ(rowShows(i, "missedUnit"), !achieved) << "row " << i;
            EXPECT_TRUE(rows().child(i)->find("achievedUnit")->find("Tick")) << "the tick comes with the achieved look";
            EXPECT_EQ(rowShows(i, "activeUnit"), c.won) << "the level's own look stays";
        }
    }
}

TEST_F(ResultFixture, FewerCreditedKillsThanTheRosterFailTheTimeMissionAndOpenNothing) {
    select(0);
    GeneralScript::totalTankMode2 = 2;  // two to beat, both gone, one credited
    GeneralScript::numAppearFirstTime = 2;
    startPlaying();
    engine->destroy(&gm().competitorNT->transform().child(1)->gameObject());
    finish(true, 1);
    EXPECT_TRUE(gm().youWinOrLose);
    EXPECT_EQ(rowText(0, "txtMission"), "Kill 1/2 opponents");
    EXPECT_EQ(rowText(0, "txtResult"), "False");
    EXPECT_EQ(rowText(2, "txtResult"), "False");
    EXPECT_FALSE(stored().levelInfor[1].isLock);
}

// The file is reread at the result: what another screen wrote while the level ran survives, and
// the markers judged are the ones the file holds then.
TEST_F(ResultFixture, TheResultRereadsTheProgressAppliesItsChangeAndKeepsEverythingElse) {
    gameInfor progress = DefaultProgress::record();
    progress.levelInfor[0].arrStar = {1, 1, 1};
    select(0, progress);
    startPlaying();
    gameInfor meanwhile = stored();
    meanwhile.tankInfor[3].numPiece = 7;
    meanwhile.levelInfor[5].arrStar = {1, 0, 0};
    meanwhile.levelInfor[0].totalTankMode2 = 1;
    ASSERT_TRUE(file().write(meanwhile));
    finish(true, 1);
    EXPECT_EQ(rowText(0, "txtMoney"), "75") << "the kill mission was paid meanwhile";
    const gameInfor after = stored();
    EXPECT_EQ(after.tankInfor[3].numPiece, 7);
    EXPECT_EQ(after.levelInfor[5].arrStar, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(after.levelInfor[0].arrStar, (std::vector<int>{1, 1, 1})) << "two stars do not lower three";
    EXPECT_EQ(after.levelInfor[0].conditionMSeconds, 1);
    EXPECT_TRUE(after.levelInfor[1].isLock);
}

// Level 3 keeps 70 % of the health; the tank starts with its upgraded 200 from the progress, and
// the result reads it from the player's tank after the end message has switched the tank off.
TEST_F(ResultFixture, TheHealthMissionJudgesThePlayersTankAsTheLevelLeftIt) {
    struct Case {
        int damage;
        const char* result;
    };
    for (const Case c : {Case{140, "True"}, Case{141, "False"}}) {
        gameInfor progress = DefaultProgress::record();
        for (tankInfor& t : progress.tankInfor) t.blood = 200;
        select(2, progress);
        startPlaying();
        TankHealth& health = *player()->getComponent<TankHealth>();
        ASSERT_EQ(health.m_StartingHealth, 200);
        health.m_CurrentHealth = 200;
        health.TakeDamage(c.damage);
        finish(true, 1);
        ASSERT_EQ(rows().childCount(), 3);
        EXPECT_EQ(rowText(2, "txtMission"), "Losing only 70% of blood");
        EXPECT_EQ(rowText(2, "txtResult"), c.result) << "health " << 200 - c.damage;
        EXPECT_EQ(rowText(2, "txtMoney"), std::string(c.result) == "True" ? "210" : "0");
        EXPECT_EQ(stored().levelInfor[2].conditionMHealth, std::string(c.result) == "True" ? 1 : 0);
    }
}

TEST_F(ResultFixture, WinningOpensTheNextLevelExceptAfterTheLast) {
    for (int level : {0, 69}) {
        select(level);
        startPlaying();
        finish(true, 1);
        const gameInfor after = stored();
        gameInfor expected = DefaultProgress::record();
        expected.levelInfor[static_cast<size_t>(level)] = after.levelInfor[static_cast<size_t>(level)];
        if (level < 69) expected.levelInfor[static_cast<size_t>(level) + 1].isLock = true;
        EXPECT_EQ(after, expected) << "level " << level;
        EXPECT_EQ(gm().nextLevelOpened, level < 69) << level;
        EXPECT_TRUE(gm().nextLevels) << level;
    }
}

// Stars of the achieved rows fly in one after the other; the page's button comes at 2.8 s.
TEST_F(ResultFixture, StarsShowAndStartByTheTimetableAndTheNextButtonComesLast) {
    struct Case {
        const char* what;
        int skillTarget;                           // level 1 asks for one skill use; 0: no such row
        int skillUses;
        std::vector<std::optional<double>> shown;  // seconds after the result, one per row's star
        std::vector<std::optional<double>> started;
    };
    const Case cases[] = {
        {"rows 0 and 2", 1, 0, {0.0, std::nullopt, 0.5}, {0.5, std::nullopt, 1.0}},
        {"all three rows", 1, 1, {0.0, 0.5, 1.5}, {0.5, 1.0, 2.0}},
        {"a level of two missions: no third row is read", 0, 0, {0.0, 0.5}, {0.5, 1.0}},
    };
    for (const Case& c : cases) {
        select(0);
        GeneralScript::conditionMTimes = c.skillTarget;
        startPlaying();
        GeneralScript::timesUseSkills = c.skillUses;
        finish(true, 1);
        const size_t stars = c.shown.size();
        Transform& list = gm().listStarGoldWin->transform();
        ASSERT_EQ(list.childCount(), static_cast<int>(stars) + 1) << c.what << ": its own child and one star per row";
        std::vector<std::optional<double>> shown(stars), started(stars);
        std::optional<double> button;
        GameObject& next = pageChild("btnNext");
        EXPECT_FALSE(next.activeSelf());
        for (int f = 1; f <= 200; ++f) {
            frames(1);
            const double t = f * kFrame;
            for (size_t k = 0; k < stars; ++k) {
                GameObject& star = list.child(static_cast<int>(k) + 1)->gameObject();
                if (!shown[k] && star.activeSelf()) shown[k] = t;
                if (!started[k] && star.getComponent<Animation>()->isPlaying()) started[k] = t;
            }
            if (!button && next.activeSelf()) button = t;
        }
        for (size_t k = 0; k < stars; ++k) {
            ASSERT_EQ(shown[k].has_value(), c.shown[k].has_value()) << c.what << " star " << k + 1;
            ASSERT_EQ(started[k].has_value(), c.started[k].has_value()) << c.what << " star " << k + 1;
            if (!c.shown[k]) continue;
            // The first frame after the result is "at once"; one frame of slack on a threshold.
            EXPECT_NEAR(*shown[k], std::max(*c.shown[k], kFrame), kFrame * 1.01) << c.what << " star " << k + 1;
            EXPECT_NEAR(*started[k], *c.started[k], kFrame * 1.01) << c.what << " star " << k + 1;
        }
        ASSERT_TRUE(button.has_value()) << c.what;
        EXPECT_NEAR(*button, 2.8, kFrame * 1.01) << c.what;
        // Each lands beside its row, 0.5 s after it was shown.
        EXPECT_EQ(rectTransformOf(list.child(1)->gameObject()).anchoredPosition(), glm::vec2(20, 188)) << c.what;
        if (stars == 3 && c.shown[2]) {
            EXPECT_EQ(rectTransformOf(list.child(3)->gameObject()).anchoredPosition(), glm::vec2(20, -172)) << c.what;
        }
    }
}

// The start menu takes the request (checkNextLevel) when it opens and offers that level.
TEST_F(ResultFixture, NextLevelAndPlayAgainAskTheStartMenuAndKeepTheSkillsBackEmptiesThem) {
    struct Case {
        const char* what;
        bool won;
        void (GameManagerLevels::*press)();
        const char* offered;
        bool slotsKept;
    };
    const Case cases[] = {
        {"next level", true, &GameManagerLevels::NextLevelGame, "LEVEL 5", true},
        {"play again", false, &GameManagerLevels::PlayAgainLevelGame, "LEVEL 4", true},
        {"back", true, &GameManagerLevels::ClickBackStartGame, nullptr, false},
    };
    for (const Case& c : cases) {
        select(3);
        startPlaying();
        finish(c.won, 1);
        const int skill = GeneralScript::chooseSkill1;
        (gm().*c.press)();
        frames(2);  // the load, then the menu's start-up
        EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene") << c.what;
        StartSceneGame* menu = StartSceneGame::Instance();
        ASSERT_NE(menu, nullptr);
        if (c.offered) {
            EXPECT_TRUE(menu->screenMission->activeSelf()) << c.what;
            Transform* title = menu->screenMission->transform().find("Tittle");
            EXPECT_EQ(title->gameObject().getComponent<Text>()->text(), c.offered) << c.what;
        } else {
            EXPECT_TRUE(menu->home->activeSelf()) << c.what;
        }
        EXPECT_EQ(GeneralScript::checkNextLevel, 0) << c.what << ": taken once";
        EXPECT_EQ(GeneralScript::chooseSkill1, c.slotsKept ? skill : -1) << c.what;
    }
}

// The reward comes only through ViewVideo (the bridge never reports a video), once a result.
TEST_F(ResultFixture, TheVideoRewardOpensTheFreeChestOnceAndTheShopReturnsToTheResult) {
    select(0);
    startPlaying();
    finish(true, 1);
    EXPECT_TRUE(videoButton().interactable());
    EXPECT_FALSE(gm().shop->activeSelf());
    gm().ViewVideo();
    ASSERT_TRUE(gm().shop->activeSelf());
    Shop* shop = Shop::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->checkViewVideoCase2);
    EXPECT_TRUE(shop->yourReward->activeSelf()) << "the free chest opens";
    EXPECT_FALSE(shop->showChest->activeSelf());
    EXPECT_FALSE(videoButton().interactable());
    EXPECT_NEAR(framesUntil([&] { return !gm().shop->activeSelf(); }), Shop::kBackToResultSeconds / kFrame, 1.5);
    EXPECT_FALSE(shop->checkViewVideoCase2);
    EXPECT_FALSE(videoButton().interactable()) << "taken for this result";
    // A second tap's or a late report's reward does nothing.
    gm().ViewVideo();
    gm().videoRewardAction()();
    frames(2);
    EXPECT_FALSE(gm().shop->activeSelf());
    EXPECT_FALSE(shop->checkViewVideoCase2);
}

TEST_F(ResultFixture, AVideoReportArrivingAfterTheSceneIsGoneDoesNothing) {
    select(0);
    startPlaying();
    finish(true, 1);
    const std::function<void()> late = gm().videoRewardAction();
    gm().NextLevelGame();
    frames(1);
    ASSERT_EQ(GameManagerLevels::Instance(), nullptr);
    late();
    frames(1);
    EXPECT_EQ(Shop::Instance(), nullptr);
}

// The bridge shows no rewarded video: the player is told so, and no reward comes.
TEST_F(ResultFixture, TappingTheVideoButtonSaysNoVideoIsAvailable) {
    for (bool withBridge : {false, true}) {
        select(0);
        KIVBridge* bridge = nullptr;
        if (withBridge) bridge = engine->createObject("Bridge")->addComponent<KIVBridge>();
        startPlaying();
        finish(true, 1);
        EXPECT_FALSE(gm().noVideoMessage->activeSelf());
        videoButton().click();
        EXPECT_TRUE(gm().noVideoMessage->activeSelf()) << withBridge;
        if (bridge) {
            EXPECT_EQ(bridge->rewardedRequested, 1);
        }
        EXPECT_NEAR(framesUntil([&] { return !gm().noVideoMessage->activeSelf(); }),
                    GameManagerLevels::kNoVideoSeconds / kFrame, 1.5);
        EXPECT_FALSE(gm().checkViewVideo) << withBridge;
        EXPECT_FALSE(gm().shop->activeSelf()) << withBridge;
        EXPECT_TRUE(videoButton().interactable()) << withBridge;
    }
}

} // namespace
} // namespace ta
