// The campaign level: its arena, the waves of regulars and bosses, the end of the level, the
// kills in a row, the mission rows and the level clock.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "BattleSceneFixture.h"
#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "battle/CameraControl.h"
#include "battle/GameManagerLevels.h"
#include "content/CampaignScene.h"
#include "content/LevelTable.h"
#include "maps/MapTraps.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "player/TankHealth.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta {
namespace {

constexpr double kFrame = testing::BattleSceneFixture::kFrame;
// Two seconds counted in frames, at 60 frames to the second.
constexpr int kTwoSeconds = 120;

// The tests call select first, then roster if they need one, then open, then startPlaying or a
// bare frame. gm() is usable once the scene is loaded, player() once the player's tank stands in
// its container.
struct LevelFixture : testing::BattleSceneFixture {
    // A fresh engine with level `index` of the table selected, the scene not loaded yet.
    void select(int index, std::uint64_t seed = 1) {
        freshEngine(seed);
        LevelTable::selectLevel(index);
    }
    // Called between select and open, so these small numbers take the place of those that belong
    // to the selected level.
    void roster(int regulars, int bosses, int firstWave) {
        GeneralScript::totalTankMode2 = regulars;
        GeneralScript::totalBossMode2 = bosses;
        GeneralScript::numAppearFirstTime = firstWave;
    }
    // Loads without running a frame, so what a test reads straight after it was set up during the
    // load.
    void open() { ASSERT_TRUE(engine->scenes().loadNow(CampaignScene::kName)); }
    GameManagerLevels& gm() { return *GameManagerLevels::Instance(); }
    std::string message() { return gm().m_MessageText->text(); }
    GameObject* player() { return &gm().tankPlayerNT->transform().child(0)->gameObject(); }
    Transform& competitors() { return gm().competitorNT->transform(); }
    // Skills picked, the start message over; the player's tank outlasts any fire.
    void startPlaying() {
        // The list of accepted skills is read only after a first frame. at() throws if it holds
        // fewer than three.
        frames(1);
        GeneralScript::chooseSkill1 = gm().listSkillAccept.at(0);
        GeneralScript::chooseSkill2 = gm().listSkillAccept.at(1);
        GeneralScript::chooseSkill3 = gm().listSkillAccept.at(2);
        // framesUntil gives the number of frames it took, and a negative number when the condition
        // was not met, hence the test against zero.
        ASSERT_GE(framesUntil([&] { return gm().roundPlaying; }), 0);
        player()->getComponent<TankHealth>()->m_CurrentHealth = 1'000'000;
    }
    // Gone at the end of the next frame, as a competitor that dies is.
    void kill(int i) { engine->destroy(&competitors().child(i)->gameObject()); }
    // The level clock alone: no skill choice, so no tanks and no round.
    void clockOnly() {
        open();
        frames(1);
        // The choice is closed by hand and the clock flag set directly, which lets time and kills
        // be counted with no fight to disturb the numbers.
        gm().chooseSkills->setActive(false);
        gm().checkStartEnd = true;
    }
};

// ---------------------------------------------------------------------------------------------
// Arena and seam
// ---------------------------------------------------------------------------------------------
TEST_F(LevelFixture, EachGroupOfTenLevelsPlaysOnItsHazardsArenaSwitchedOffUntilPlay) {
    // The arena number is zero-based while the map names start at one, so level 0 expects kind 3
    // and a child named "map4". Levels 0 and 9 are the two ends of the first group and 10 opens
    // the second; the other groups have one sample each.
    struct Case {
        int level;
        int kind;  // "map1".."map7" = 0..6
    };
    for (const Case c : {Case{0, 3}, Case{9, 3}, Case{10, 6}, Case{25, 4}, Case{39, 1}, Case{45, 2}, Case{55, 5},
                         Case{69, 0}}) {
        select(c.level);
        open();
        EXPECT_TRUE(GeneralScript::isMode(BattleMode::Campaign));
        EXPECT_EQ(GeneralScript::chooseMaps, c.kind) << "level " << c.level;
        EXPECT_EQ(gm().mapGame->transform().child(0)->gameObject().name(), "map" + std::to_string(c.kind + 1));
        // No frame has run since the load, so the traps must be off from the outset and not merely
        // switched off by the first update.
        MapTraps* traps = gm().mapGame->getComponent<MapTraps>();
        ASSERT_NE(traps, nullptr);
        EXPECT_FALSE(traps->enabled()) << "off during the skill choice";
        EXPECT_NE(gm().cam.get(), nullptr);
        startPlaying();
        EXPECT_TRUE(traps->enabled()) << "on from the start of play, level " << c.level;
    }
}

TEST_F(LevelFixture, ALevelOutsideTheCampaignGoesBackToTheStartScene) {
    // The two nearest numbers outside the valid range of 0 to 69. A valid level is selected first,
    // so the index is the only thing wrong.
    for (int level : {-1, 70}) {
        select(0);
        GeneralScript::numSelectedLevel = level;
        open();
        EXPECT_EQ(gm().mapGame.get(), nullptr) << level;
        frames(2);
        EXPECT_EQ(engine->scenes().activeSceneName(), "StartScene") << level;
    }
    // Also when the level scene comes in by a background load, as the menu loads it.
    select(0);
    GeneralScript::numSelectedLevel = 70;
    engine->scenes().loadSceneAsync(CampaignScene::kBuildIndex);
    // Waiting for the manager first proves that the level scene really came in before the return
    // to the start scene is looked for.
    EXPECT_GE(framesUntil([&] { return GameManagerLevels::Instance() != nullptr; }, 60), 0);
    EXPECT_GE(framesUntil([&] { return engine->scenes().activeSceneName() == "StartScene"; }, 60), 0);
}

TEST_F(LevelFixture, TheStartScenesLevelButtonOpensTheFirstLevel) {
    // Starts from a different level, so the values checked at the end cannot be left over: level
    // 30 belongs to arena kind 1, while the first level must give kind 3.
    select(30);
    ASSERT_TRUE(engine->scenes().loadNow("StartScene"));
    frames(1);
    StartSceneGame& menu = *StartSceneGame::Instance();
    menu.ClickMode2();
    GeneralScript::numSelectMaps = 0;
    menu.SelectMaps();
    menu.contentLevels->transform().child(0)->child(0)->gameObject().getComponent<Button>()->click();
    GameObject* play = engine->find("StartMenu/Menu/Mode2/screenMission/BtnPlay");
    ASSERT_NE(play, nullptr);
    play->getComponent<Button>()->click();
    ASSERT_GE(framesUntil([&] { return engine->scenes().activeSceneName() == CampaignScene::kName; }, 60), 0);
    EXPECT_EQ(GeneralScript::numSelectedLevel, 0);
    EXPECT_EQ(GeneralScript::totalTankMode2, 2);
    EXPECT_EQ(GeneralScript::moneyPerLevel, 150);
    EXPECT_EQ(GeneralScript::chooseMaps, 3);
    frames(1);
    EXPECT_EQ(gm().totalAIInMap, 2) << "started with the level's roster";
}

TEST_F(LevelFixture, TheLevelIsTheRunningBattleAndItsTargetListHoldsEveryTankPresent) {
    select(0);
    roster(8, 0, 5);  // more than the deathmatch's three at once
    open();
    BattleSeam* battle = BattleSeam::current();
    ASSERT_EQ(battle, &gm());
    EXPECT_EQ(battle->effectsContainer(), gm().assetsNT.get());
    EXPECT_EQ(battle->arenaCamera(), gm().cam.get());
    EXPECT_EQ(battle->fireButton(), gm().btnShoot.get());
    EXPECT_NE(battle->reloadImage(), nullptr);
    startPlaying();
    EXPECT_EQ(battle->playerTank(), &player()->transform());
    std::span<const Ref<Transform>> list = battle->targetList();
    // The player and five competitors. The player comes first and the rest follow in container
    // order, so competitor k sits at k + 1.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].get(), &player()->transform());
    for (int k = 0; k < 5; ++k) EXPECT_EQ(list[static_cast<size_t>(k) + 1].get(), competitors().child(k));
    for (Transform* c : competitors().children()) EXPECT_TRUE(c->gameObject().compareTag(Tags::kCompetitorMode2));
    // The rig follows the player's tank of this battle.
    frames(3);
    EXPECT_EQ(CameraControl::Instance()->player.get(), &player()->transform());
}

// ---------------------------------------------------------------------------------------------
// Waves
// ---------------------------------------------------------------------------------------------
TEST_F(LevelFixture, AFallenRegularOfTheFirstWaveIsReplacedTwoSecondsLaterUntilTheRosterIsUsed) {
    // Five regulars with two at the start leave three to come, one for each turn of the loop.
    // After the fifth, a loss is no longer made good.
    select(0);
    roster(5, 0, 2);
    open();
    startPlaying();
    ASSERT_EQ(competitors().childCount(), 2);
    EXPECT_EQ(gm().numTanksMode2, 2);
    for (int made = 3; made <= 5; ++made) {
        // Child 0 is the tank that has been there longest; the survivor moves up into its place
        // and falls in the next turn.
        kill(0);
        // One frame for the destroy, then 2 s of the reinforcement timer while the other lives.
        EXPECT_NEAR(framesUntil([&] { return gm().numTanksMode2 == made; }), 1 + kTwoSeconds, 2) << made;
        EXPECT_EQ(competitors().childCount(), 2);
        // The player and two competitors: the fallen tank must have left the list when its
        // replacement joined it.
        EXPECT_EQ(gm().targetList().size(), 3u);
    }
    kill(0);
    // Six seconds, three times the delay, so another arrival would have shown by now.
    frames(3 * kTwoSeconds);
    EXPECT_EQ(gm().numTanksMode2, 5);
    EXPECT_EQ(competitors().childCount(), 1);
}

TEST_F(LevelFixture, ABossArrivesOnlyOnAnEmptyArenaScaledAndMarked) {
    select(4);  // two regulars and a boss
    // The only regular is in the first wave, so once it falls the boss is the only arrival left to
    // wait for.
    roster(1, 1, 1);
    open();
    startPlaying();
    // Well beyond the two-second delay: a boss timer that ran beside a living regular would have
    // run out.
    frames(5 * 60);
    EXPECT_EQ(gm().numBossMode2, 0) << "not while a regular is there";
    kill(0);
    EXPECT_NEAR(framesUntil([&] { return gm().numBossMode2 == 1; }), 2 + kTwoSeconds, 2);
    frames(1);  // the fallen regular is gone, the boss has started
    ASSERT_EQ(competitors().childCount(), 1);
    GameObject& boss = competitors().child(0)->gameObject();
    EXPECT_EQ(boss.transform().localScale(), glm::vec3(GameManagerLevels::kBossScale));
    auto* health = boss.getComponent<CompetitorHealth>();
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->isBoss);
    // The template is drawn, so the expected health is worked out from the id and the bloodTanker
    // value of the tank that came, with the boss flag set.
    EXPECT_EQ(health->m_StartingHealth, CompetitorHealth::campaignHealth(4, health->idTank, true, health->bloodTanker));
    auto* cannon = boss.transform().child(0)->child(1)->gameObject().getComponent<CompetitorShooting>();
    ASSERT_NE(cannon, nullptr);
    EXPECT_TRUE(cannon->isBoss);
    EXPECT_NE(boss.transform().child(0)->child(0)->find("BossMark(Clone)"), nullptr);
    EXPECT_TRUE(boss.compareTag(Tags::kCompetitorMode2));
}

// The skill draw at the end of the choice gave the first wave its skills; each later arrival,
// regular or boss, draws its own, and the others keep theirs and their time towards the next use.
TEST_F(LevelFixture, EveryLaterArrivalDrawsASkillOfItsOwnAndTheOthersKeepTheirs) {
    select(4);
    roster(3, 1, 2);
    open();
    startPlaying();
    auto cannon = [&](int i) {
        return competitors().child(i)->child(0)->child(1)->gameObject().getComponent<CompetitorShooting>();
    };
    ASSERT_EQ(competitors().childCount(), 2);
    for (int i : {0, 1}) EXPECT_NE(cannon(i)->skillCompetitorAllMode, -1) << "first wave " << i;
    // Skill numbers run from 0 to 18, and -1 means none. The period must be the reload time of the
    // very skill drawn, which ties the two values together.
    auto expectNewcomerSkilled = [&](int newcomer) {
        const int id = cannon(newcomer)->skillCompetitorAllMode;
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 19);
        EXPECT_FLOAT_EQ(cannon(newcomer)->timeCondition, static_cast<float>(PlayerSkills::kReloadSeconds[static_cast<size_t>(id)]));
    };
    // The survivor is child 1 now and child 0 once the first tank is gone, so the later checks
    // read its cannon at index 0.
    const int survivorSkill = cannon(1)->skillCompetitorAllMode;
    kill(0);
    ASSERT_GE(framesUntil([&] { return gm().numTanksMode2 == 3; }), 0);
    frames(1);
    ASSERT_EQ(competitors().childCount(), 2);
    expectNewcomerSkilled(1);
    EXPECT_EQ(cannon(0)->skillCompetitorAllMode, survivorSkill) << "not drawn again";
    const float survivorClock = cannon(0)->timeSkCptAllMode;
    frames(1);
    // Growing from one frame to the next shows that the newcomer's draw did not stop the
    // survivor's clock.
    EXPECT_GT(cannon(0)->timeSkCptAllMode, survivorClock) << "its period runs on";
    // The boss arrives on an empty arena.
    kill(0);
    // Both calls come before the next frame, so the second tank is still child 1 here although
    // child 0 is already marked for destruction.
    kill(1);
    ASSERT_GE(framesUntil([&] { return gm().numBossMode2 == 1; }), 0);
    frames(1);
    ASSERT_EQ(competitors().childCount(), 1);
    expectNewcomerSkilled(0);
    frames(60);
    // One frame after the arrival and sixty more make 61 frames, or about 1.02 seconds. A clock
    // carried over from an earlier tank would show more.
    EXPECT_NEAR(cannon(0)->timeSkCptAllMode, 61.0f / 60, 0.02f) << "its period runs from its arrival";
    // The boss is the only competitor left, so a rise in this counter has to come from it.
    const int usesBefore = GeneralScript::competitorSkillUses;
    frames(12 * 60);
    EXPECT_GT(GeneralScript::competitorSkillUses, usesBefore) << "and it uses its skill";
}

// On an empty arena the frame's reinforcement step and the last-tank test both add to the one
// regular timer, and a timer that stops running keeps what it holds.
TEST_F(LevelFixture, OnAnEmptyArenaTheRegularTimerRunsTwiceAsFastAndTheBossTimerKeepsItsTime) {
    select(4);
    roster(2, 1, 1);
    open();
    startPlaying();
    kill(0);
    // Two additions per frame fill the two-second timer in 60 frames instead of 120. The extra two
    // frames cover the destroy and the arrival.
    EXPECT_NEAR(framesUntil([&] { return gm().numTanksMode2 == 2; }), 2 + kTwoSeconds / 2, 2);
    EXPECT_EQ(gm().numBossMode2, 0) << "a regular arrived before the boss";
    // The boss timer gained one step per frame over the same 60 frames, so it stands at about one
    // second, half of what it needs.
    EXPECT_NEAR(gm().timeDelayBoss, 1.0f, 0.05f);
    // Three seconds would have carried a running timer past its limit.
    frames(3 * 60);
    EXPECT_NEAR(gm().timeDelayBoss, 1.0f, 0.05f) << "stopped while the regular is there";
    kill(0);
    // It starts from the second it kept, so only about 60 more frames are needed. A timer set back
    // to zero would take 120.
    EXPECT_NEAR(framesUntil([&] { return gm().numBossMode2 == 1; }), 2 + kTwoSeconds / 2, 2);
}

TEST_F(LevelFixture, ALevelIsWonOnlyOnceTheWholeRosterWasMadeAndNoneIsLeft) {
    select(4);
    roster(2, 1, 1);
    open();
    startPlaying();
    // Two regulars and a boss arrive one after another. Each turn waits for the next tank, removes
    // it and runs three frames, so that the destroy has taken effect and the end test has had its
    // chance.
    for (int fallen = 1; fallen <= 3; ++fallen) {
        ASSERT_GE(framesUntil([&] { return competitors().childCount() == 1; }), 0) << fallen;
        kill(0);
        frames(3);
        // The arena is empty after the first and second loss too, so counting only the living
        // would end the level too early. The message has to stay blank until the third.
        if (fallen < 3) {
            EXPECT_EQ(message(), "") << "an empty arena with tanks still to come, after " << fallen;
            EXPECT_FALSE(gm().youWinOrLose);
        }
    }
    EXPECT_EQ(message(), "YOU WIN");
    EXPECT_TRUE(gm().youWinOrLose);
    ASSERT_GE(framesUntil([&] { return gm().resultShown; }), 0);
    EXPECT_TRUE(gm().showResultGame->activeSelf());
    EXPECT_TRUE(gm().winner->activeSelf());
    EXPECT_FALSE(gm().loser->activeSelf());
    EXPECT_FALSE(gm().checkStartEnd) << "the clock stops at the result";
    EXPECT_FALSE(gm().mapGame->getComponent<MapTraps>()->enabled());
}

TEST_F(LevelFixture, APlayerFallingWithTheLastCompetitorLoses) {
    select(0);
    roster(1, 0, 1);
    open();
    startPlaying();
    kill(0);
    // Switching the tank off stands for the player's death. It happens in the same frame as the
    // last competitor's end, so both outcomes are possible and the loss must win.
    player()->setActive(false);
    frames(2);
    EXPECT_EQ(message(), "YOU LOSE");
    EXPECT_FALSE(gm().youWinOrLose);
}

TEST_F(LevelFixture, NoReinforcementArrivesOnceTheLevelIsLost) {
    select(0);
    roster(5, 0, 2);
    open();
    startPlaying();
    // A regular falls with three still in the roster, so a reinforcement would be due in two
    // seconds if the level were not lost.
    kill(0);
    player()->setActive(false);
    ASSERT_GE(framesUntil([&] { return gm().resultShown; }), 0);
    // Counted from the moment the result is shown, this is three times the reinforcement delay.
    frames(3 * kTwoSeconds);
    EXPECT_EQ(gm().numTanksMode2, 2);
    EXPECT_EQ(competitors().childCount(), 1);
}

// ---------------------------------------------------------------------------------------------
// Kills in a row, the clock and the rows
// ---------------------------------------------------------------------------------------------
TEST_F(LevelFixture, KillsInARowCountWithinEachFifteenSecondWindow) {
    struct Kill {
        int frame;
        int kills;
    };
    struct Check {
        int frame;
        int inARow;
    };
    struct Case {
        const char* what;
        int mission;
        std::vector<Kill> kills;
        std::vector<Check> checks;
    };
    // A window is 900 frames. In the second case the kills at 60 and 300 give 2 at frame 840,
    // frame 960 lies in the next window and gives 0, and the kill at 1020 gives 1. In the last
    // case the goal of 2 is met at frame 120, so the count is still 2 at frame 960.
    const Case cases[] = {
        {"three in one window", 10, {{60, 1}, {300, 1}, {540, 1}}, {{600, 3}}},
        {"two, then one in the next window", 10, {{60, 1}, {300, 1}, {1020, 1}}, {{840, 2}, {960, 0}, {1080, 1}}},
        {"two in one frame, and counting goes on", 10, {{60, 2}, {180, 1}}, {{120, 2}, {240, 3}}},
        {"an achieved mission keeps its count", 2, {{60, 1}, {120, 1}}, {{960, 2}}},
    };
    for (const Case& c : cases) {
        select(0);
        // Comes after select and before the load, so the case's goal is in place when the level
        // opens. A goal of 10 is out of reach in the first three cases.
        GeneralScript::conditionMKIAR = c.mission;
        clockOnly();
        size_t nextKill = 0, nextCheck = 0;
        for (int f = 0; nextCheck < c.checks.size(); ++f) {
            // Kills are added before the frame of the same number and checks are made after it.
            // Only the next entry of each list is looked at, so both lists must be in rising frame
            // order.
            if (nextKill < c.kills.size() && c.kills[nextKill].frame == f) GeneralScript::pointKills += c.kills[nextKill++].kills;
            engine->frame(kFrame);
            if (c.checks[nextCheck].frame != f) continue;
            EXPECT_EQ(GeneralScript::killInARow, c.checks[nextCheck].inARow) << c.what << " at frame " << f;
            ++nextCheck;
        }
        // Compares the flag with the final count: 3 of 10 leaves it unset, 2 of 2 sets it.
        EXPECT_EQ(gm().isDoneMKIAR, GeneralScript::killInARow >= c.mission) << c.what;
    }
}

TEST_F(LevelFixture, TheSecondsRowShowsTheWholeSecondsPlayed) {
    select(0);  // a 30-second mission
    clockOnly();
    // 4500 frames are 75 seconds, well past the 30-second goal, so this row goes on counting where
    // the others stop at theirs.
    frames(75 * 60);
    EXPECT_EQ(GeneralScript::completeInTime, 75);
    EXPECT_EQ(gm().missionSeconds->getComponent<Text>()->text(), "75s");
}

TEST_F(LevelFixture, MissionRowsFollowTheLevelsMissionsInOrderAndHealthHasNone) {
    struct Case {
        int level;
        std::vector<std::string> rows;
    };
    // The rows missing from a level matter as much as those present: level 9 has three missions
    // but only two rows, because its health mission gets none.
    const Case cases[] = {
        {0, {"0s", "0/2 kills", "0/1 times"}},
        {4, {"0/3 kills", "0/3 times", "0/2 KIAR"}},
        {9, {"0/4 kills", "0/3 times"}},  // and 50 % health
        {29, {"0s", "0/9 kills", "0/3 KIAR"}},
    };
    for (const Case& c : cases) {
        select(c.level);
        open();
        frames(1);
        Transform& rows = gm().contentMissions->transform();
        // Fatal, since a differing count would make the loop below read past the end of the
        // expected rows.
        ASSERT_EQ(rows.childCount(), static_cast<int>(c.rows.size())) << "level " << c.level;
        for (int i = 0; i < rows.childCount(); ++i)
            EXPECT_EQ(rows.child(i)->gameObject().getComponent<Text>()->text(), c.rows[static_cast<size_t>(i)])
                << "level " << c.level << " row " << i;
    }
}

TEST_F(LevelFixture, CountingRowsStopAtTheirGoal) {
    select(4);  // use skills 3 times, 2 kills in a row
    open();
    frames(1);
    // Both counters are set above their goals, 5 against 3 and 3 against 2, and the texts must
    // stop at 3/3 and 2/2.
    GeneralScript::timesUseSkills = 5;
    GeneralScript::killInARow = 3;
    frames(1);
    EXPECT_EQ(gm().missionTimes->getComponent<Text>()->text(), "3/3 times");
    EXPECT_EQ(gm().missionKIAR->getComponent<Text>()->text(), "2/2 KIAR");
    // Falling back to 1 shows that the limit applies to the text alone and that the row is written
    // anew from the counter.
    GeneralScript::timesUseSkills = 1;
    frames(1);
    EXPECT_EQ(gm().missionTimes->getComponent<Text>()->text(), "1/3 times");
}

TEST(CampaignTemplateBands, EachBandDrawsItsShareOfLightMiddleAndHeavyTanks) {
    struct Case {
        int level;
        std::array<double, 3> share;  // templates 0..3, 4..6, 7..9
    };
    // One level from the middle of each band of ten. The three shares of a row add up to 1.
    const Case cases[] = {{5, {1, 0, 0}},      {15, {0.7, 0.3, 0}},  {25, {0.5, 0.5, 0}}, {35, {0.2, 0.5, 0.3}},
                          {45, {0, 0.5, 0.5}}, {55, {0, 0.3, 0.7}}, {65, {0, 0, 1}}};
    Engine engine;
    // With 4000 draws the standard error of a share is at most about 0.008, so the tolerance of
    // 0.03 is nearly four times as wide and a correct draw should seldom miss it.
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        std::array<int, 3> seen{};
        std::array<int, 10> each{};
        for (int i = 0; i < kDraws; ++i) {
            const int t = GameManagerLevels::drawTemplateNumber(c.level);
            ASSERT_GE(t, 0);
            ASSERT_LE(t, 9);
            // Sorts a number into its weight group: 3 goes to group 0, 6 to group 1 and 7 to group
            // 2.
            ++seen[t < 4 ? 0 : t < 7 ? 1 : 2];
            ++each[static_cast<size_t>(t)];
        }
        for (size_t g = 0; g < 3; ++g) {
            EXPECT_NEAR(seen[g] / double(kDraws), c.share[g], 0.03) << "level " << c.level << " group " << g;
            // A share of zero is checked exactly, because the tolerance above would let up to 120
            // stray tanks in 4000 pass.
            if (c.share[g] == 0) {
                EXPECT_EQ(seen[g], 0) << "level " << c.level << " group " << g;
            }
        }
        // Only the last band draws from the heavy group alone, so there the three templates can be
        // checked against an even third each.
        if (c.level != 65) continue;
        for (int t = 7; t <= 9; ++t) EXPECT_NEAR(each[static_cast<size_t>(t)] / double(kDraws), 1.0 / 3, 0.03);
    }
}

} // namespace
} // namespace ta
