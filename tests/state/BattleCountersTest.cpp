// The shared battle counters across battles of one run: each deathmatch and each campaign level
// starts from zero whatever the battle before it scored, while the menu's demo battle leaves them.
#include <gtest/gtest.h>

#include <string>

#include "../battle/BattleSceneFixture.h"
#include "StateTestSupport.h"
#include "content/LevelTable.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

using GS = GeneralScript;

struct Counters {
    int kills, assists, skillUses, inARow, stars;
    bool operator==(const Counters&) const = default;
};

Counters counters() {
    return {GS::pointKills, GS::pointAssits, GS::timesUseSkills, GS::killInARow, GS::pointStarLevels};
}

// What a battle that was just played (or abandoned) leaves behind.
constexpr Counters kLeftByTheLastBattle{4, 2, 6, 3, 2};

void leaveCountersOfAPlayedBattle() {
    GS::pointKills = kLeftByTheLastBattle.kills;
    GS::pointAssits = kLeftByTheLastBattle.assists;
    GS::timesUseSkills = kLeftByTheLastBattle.skillUses;
    GS::killInARow = kLeftByTheLastBattle.inARow;
    GS::pointStarLevels = kLeftByTheLastBattle.stars;
}

struct BattleCounters : testing::BattleSceneFixture {
    statetest::TempFolder folder;
};

TEST_F(BattleCounters, EachBattleStartsFromZeroAndTheDemoBattleResetsNothing) {
    struct Case {
        const char* scene;
        Counters expected;
    };
    const Case cases[] = {
        // The stars belong to the campaign result: a deathmatch leaves them.
        {"MainGame", {0, 0, 0, 0, kLeftByTheLastBattle.stars}},
        {"MainLevelGame", {0, 0, 0, 0, 0}},
        {"StartScene", kLeftByTheLastBattle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        freshEngine(7, folder.path());
        ASSERT_TRUE(ProgressFile(folder.path()).write(DefaultProgress::record()));
        // The same run: a deathmatch was played before this battle.
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
        frames(2);
        leaveCountersOfAPlayedBattle();
        LevelTable::selectLevel(0);
        ASSERT_TRUE(engine->scenes().loadNow(c.scene));
        frames(1);
        EXPECT_EQ(counters(), c.expected);
    }
}

} // namespace
} // namespace ta
