// Judging a finished campaign level's missions: which rows, their texts, achieved or not, the
// coins each shows and the first-reward markers; the stars and the next level in the progress;
// when each star of the result flies in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/MissionResult.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Feeds finished levels to MissionResult as plain numbers and checks the rows, rewards, stars and
// star times it gives back. The fixture's judge() spreads a Play over GeneralScript's static
// fields and the arguments of MissionResult::judge(), which takes both together as its input. The
// level's record goes in by reference, because the reward markers are read from it and written
// back to it. A target of 0 leaves that mission out of the level, so the default values describe a
// level with the kill mission alone. Stars and their times are computed by separate functions that
// need no Play.
struct Play {
    int kills = 0, total = 4;
    int skillUses = 0, skillTarget = 0;
    int seconds = 0, secondsTarget = 0;
    int inARow = 0, inARowTarget = 0;
    bool inARowDone = false;
    int healthTarget = 0;
    std::optional<MissionResult::PlayerHealth> health = std::nullopt;
    int money = 300;
};

struct MissionJudging : ::testing::Test {
    void TearDown() override { GeneralScript::restoreInitialValues(); }
    // Overwrites each static field that a Play covers, so nothing from an earlier call in the same
    // test remains. The record is both input and output: a marker set by one call halves the
    // reward in the next.
    MissionResult judge(const Play& p, levelInfor& record) {
        GeneralScript::pointKills = p.kills;
        GeneralScript::timesUseSkills = p.skillUses;
        GeneralScript::conditionMTimes = p.skillTarget;
        GeneralScript::completeInTime = p.seconds;
        GeneralScript::conditionMSeconds = p.secondsTarget;
        GeneralScript::killInARow = p.inARow;
        GeneralScript::conditionMKIAR = p.inARowTarget;
        GeneralScript::conditionMHealth = p.healthTarget;
        GeneralScript::moneyPerLevel = p.money;
        return MissionResult::judge(p.total, p.inARowDone, p.health, record);
    }
};

struct ExpectedRow {
    MissionKind kind;
    const char* text;
    bool achieved;
    int coins;
};

void expectRows(const MissionResult& r, const std::vector<ExpectedRow>& rows, const std::string& what) {
    // A differing count ends this helper before the loop can index past the end of the result's
    // rows. The calling test goes on with its next case.
    ASSERT_EQ(r.rows.size(), rows.size()) << what;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(r.rows[i].kind, rows[i].kind) << what << " row " << i;
        EXPECT_EQ(r.rows[i].text, rows[i].text) << what << " row " << i;
        EXPECT_EQ(r.rows[i].achieved, rows[i].achieved) << what << " row " << i;
        EXPECT_EQ(r.rows[i].coins, rows[i].coins) << what << " row " << i;
    }
}

TEST_F(MissionJudging, RowsFollowTheMissionOrderWithTheirTextsResultsAndCoins) {
    struct Case {
        const char* what;
        Play play;
        // Taken as a starting value only; a set marker means that the mission's first reward has
        // been paid.
        levelInfor before;  // markers of earlier plays
        std::vector<ExpectedRow> rows;
        bool next;
    };
    levelInfor killAndTimePaid;
    killAndTimePaid.totalTankMode2 = 1;
    killAndTimePaid.conditionMSeconds = 1;
    // The reward is 300 unless a case sets it. A mission pays it in full the first time, half once
    // its marker is set (300 / 2 = 150, and 151 / 2 = 75 in whole numbers) and 0 when failed.
    // Limits count as reached: 60 seconds pass a target of 60, and 61 do not. The time mission
    // also needs the full roster killed, so 10 seconds with 3 of 4 kills fail. Whether the next
    // level opens depends on the kills alone.
    const Case cases[] = {
        {"kill and time paid before, skill use for the first time",
         {.kills = 4, .skillUses = 3, .skillTarget = 3, .seconds = 50, .secondsTarget = 60},
         killAndTimePaid,
         {{MissionKind::Kill, "Kill 4/4 opponents", true, 150},
          {MissionKind::SkillUse, "Use skill 3/3 times", true, 300},
          {MissionKind::Time, "Complete the level in 60 seconds", true, 150}},
         true},
        {"a lost level with its skill uses done",
         {.kills = 1, .skillUses = 2, .skillTarget = 2, .healthTarget = 70, .health = {{-5, 200}}},
         {},
         {{MissionKind::Kill, "Kill 1/4 opponents", false, 0},
          {MissionKind::SkillUse, "Use skill 2/2 times", true, 300},
          {MissionKind::Health, "Losing only 70% of blood", false, 0}},
         false},
        {"fast but short of the roster: no time record, whatever else",
         {.kills = 3, .seconds = 10, .secondsTarget = 60, .inARow = 3, .inARowTarget = 3, .inARowDone = true},
         {},
         {{MissionKind::Kill, "Kill 3/4 opponents", false, 0},
          {MissionKind::Time, "Complete the level in 60 seconds", false, 0},
          {MissionKind::KillsInARow, "Kill 3/3 opponents consecutively", true, 300}},
         false},
        {"too slow, and kills in a row that fell short",
         {.kills = 4, .seconds = 61, .secondsTarget = 60, .inARow = 1, .inARowTarget = 2, .money = 151},
         {},
         {{MissionKind::Kill, "Kill 4/4 opponents", true, 151},
          {MissionKind::Time, "Complete the level in 60 seconds", false, 0},
          {MissionKind::KillsInARow, "Kill 1/2 opponents consecutively", false, 0}},
         true},
        {"a half reward rounds down",
         {.kills = 5, .seconds = 60, .secondsTarget = 60, .money = 151},
         killAndTimePaid,
         {{MissionKind::Kill, "Kill 5/4 opponents", true, 75},
          {MissionKind::Time, "Complete the level in 60 seconds", true, 75}},
         true},
    };
    for (const Case& c : cases) {
        // A copy, because judging writes the markers into the record it is given.
        levelInfor record = c.before;
        const MissionResult r = judge(c.play, record);
        expectRows(r, c.rows, c.what);
        EXPECT_EQ(r.nextLevels, c.next) << c.what;
    }
}

TEST_F(MissionJudging, AFirstRewardSetsItsMarkerAndNoOtherMarkerMoves) {
    levelInfor record;
    // Only the time mission counts as paid before, so its marker must stay at 1 while those of
    // kill and health move from 0 to 1.
    record.conditionMSeconds = 1;
    judge({.kills = 4, .skillUses = 0, .skillTarget = 2, .seconds = 10, .secondsTarget = 60, .healthTarget = 50,
           .health = {{150, 150}}},
          record);
    EXPECT_EQ(record.totalTankMode2, 1) << "kill, first reward";
    EXPECT_EQ(record.conditionMTimes, 0) << "skill use failed";
    EXPECT_EQ(record.conditionMSeconds, 1) << "time, paid before";
    EXPECT_EQ(record.conditionMKIAR, 0) << "not a mission of this level";
    EXPECT_EQ(record.conditionMHealth, 1) << "health, first reward";
    // The same record is judged again with the kill marker now set, so the kill mission pays 300 /
    // 2 = 150.
    const MissionResult again = judge({.kills = 4, .secondsTarget = 60}, record);
    EXPECT_EQ(again.rows.at(0).coins, 150) << "the second reward of the kill mission is half";
}

TEST_F(MissionJudging, TheHealthMissionAllowsItsShareOfTheStartingHealthRoundedDown) {
    struct Case {
        int current, starting, percent;
        bool kept;
    };
    // With 200 at the start and 70%, 140 may be lost: 60 left passes and 59 does not. Half of 151
    // is 75.5, rounded down to 75, so 76 left passes and 75, a loss of 76, does not. At 100% even
    // 0 left passes, but -1 is a loss of 201 and fails.
    for (const Case c : {Case{60, 200, 70, true}, Case{59, 200, 70, false}, Case{200, 200, 70, true},
                         Case{76, 151, 50, true}, Case{75, 151, 50, false}, Case{0, 200, 100, true},
                         Case{-1, 200, 100, false}}) {
        EXPECT_EQ(MissionResult::healthKept(c.current, c.starting, c.percent), c.kept)
            << c.current << " of " << c.starting << " at " << c.percent << " %";
    }
    levelInfor record;
    // The health target is set but no health is given. The mission keeps its row and counts as
    // failed.
    const MissionResult unknown = judge({.kills = 4, .healthTarget = 70}, record);
    ASSERT_EQ(unknown.rows.size(), 2u);
    EXPECT_FALSE(unknown.rows[1].achieved) << "no player's health known: not kept";
}

TEST_F(MissionJudging, StarsAreOnlyRaisedAndOnlyTheKillMissionOpensTheNextLevel) {
    struct Case {
        const char* what;
        int level;
        // One flag for each star, filled from the front: two stars are stored as {1, 1, 0}.
        std::vector<int> storedStars;
        int stars;
        bool openNext;
        std::vector<int> expectStars;
        bool opened;
    };
    // Stored flags are raised and never cleared: one star on a replay leaves {1, 1, 1} as it was.
    // Stars alone do not open the next level, as the lost level with one star shows. Level 69 has
    // no successor, so it reports false even with three stars and openNext set.
    const Case cases[] = {
        {"first play, two stars", 3, {0, 0, 0}, 2, true, {1, 1, 0}, true},
        {"a replay with fewer stars keeps the stored ones", 3, {1, 1, 1}, 1, true, {1, 1, 1}, true},
        {"a lost level keeps the next one locked", 3, {0, 0, 0}, 1, false, {1, 0, 0}, false},
        {"no star", 3, {1, 0, 0}, 0, false, {1, 0, 0}, false},
        {"the last level opens nothing", 69, {0, 0, 0}, 3, true, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        gameInfor game = DefaultProgress::record();
        // Each case starts from a new default record, and only the level under test gets stored
        // stars.
        game.levelInfor[static_cast<size_t>(c.level)].arrStar = c.storedStars;
        const gameInfor before = game;
        EXPECT_EQ(MissionResult::recordStars(game, c.level, c.stars, c.openNext), c.opened) << c.what;
        EXPECT_EQ(game.levelInfor[static_cast<size_t>(c.level)].arrStar, c.expectStars) << c.what;
        // Nothing else changes but the next level's lock.
        gameInfor expected = before;
        expected.levelInfor[static_cast<size_t>(c.level)].arrStar = c.expectStars;
        // An opened level has isLock set to true, the reverse of what the name suggests.
        if (c.opened) expected.levelInfor[static_cast<size_t>(c.level) + 1].isLock = true;
        // Comparing the whole record catches a change to any other level or field.
        EXPECT_EQ(game, expected) << c.what;
    }
    // This record holds no levels, so level 0 is already out of range. The call has to return
    // false instead of indexing into the empty list.
    gameInfor shortProgress;
    EXPECT_FALSE(MissionResult::recordStars(shortProgress, 0, 3, true)) << "no record: nothing stored";
}

// The timetable of the result's stars: the table's values hold where a steady 0.5 s beat would
// show the third of three stars at 1.0 s.
TEST(ResultStarTimes, EachAchievedStarShowsAndStartsByTheStarsBeforeIt) {
    using T = MissionResult::StarTiming;
    struct Case {
        std::array<bool, 3> achieved;
        // The first number is when the star shows and the second when it starts, half a second
        // later in each entry here.
        std::array<std::optional<T>, 3> times;  // only the achieved stars' matter
    };
    // The times depend on which stars came before, not just on how many. With all three, the third
    // shows at 1.5 s. With the first and third it shows at 0.5 s. With the second and third both
    // show at 0, because the first star is missing.
    const Case cases[] = {
        {{true, false, false}, {T{0, 0.5f}, std::nullopt, std::nullopt}},
        {{true, true, false}, {T{0, 0.5f}, T{0.5f, 1.0f}, std::nullopt}},
        {{true, false, true}, {T{0, 0.5f}, std::nullopt, T{0.5f, 1.0f}}},
        {{true, true, true}, {T{0, 0.5f}, T{0.5f, 1.0f}, T{1.5f, 2.0f}}},
        {{false, true, false}, {std::nullopt, T{0, 0.5f}, std::nullopt}},
        {{false, true, true}, {std::nullopt, T{0, 0.5f}, T{0, 0.5f}}},
        {{false, false, true}, {std::nullopt, std::nullopt, T{0, 0.5f}}},
    };
    for (const Case& c : cases) {
        const auto times = MissionResult::starTimes(c.achieved);
        for (size_t k = 0; k < 3; ++k) {
            // A star that was not achieved has no expected time, so whatever the function returns
            // for it is accepted.
            if (!c.times[k]) continue;
            EXPECT_FLOAT_EQ(times[k].show, c.times[k]->show) << "star " << k + 1 << " of " << c.achieved[0]
                                                              << c.achieved[1] << c.achieved[2];
            EXPECT_FLOAT_EQ(times[k].start, c.times[k]->start) << "star " << k + 1 << " of " << c.achieved[0]
                                                                << c.achieved[1] << c.achieved[2];
        }
    }
}

} // namespace
} // namespace ta
