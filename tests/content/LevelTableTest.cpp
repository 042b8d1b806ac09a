// The campaign's level table as the mission screen applies it to the shared state.
#include <gtest/gtest.h>

#include "content/LevelTable.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Checks the level table by what it writes into the static fields of GeneralScript and by what its
// own lookups return. The tests of applyMissions fill those fields with a marker, apply an index,
// gather the result through readBack and compare. The other tests read levels and maps directly.
// The fields outlive a single test, so the fixture restores them on both sides of each one.
struct Applied {
    int opponents, bosses, skillUses, seconds, killsInARow, healthPercent, firstWave, money;
};

// Fills the struct by position. All its members are ints, so a changed order would still compile
// and compare the wrong fields; the expected rows below rely on the same order.
Applied readBack() {
    return {GeneralScript::totalTankMode2,   GeneralScript::totalBossMode2, GeneralScript::conditionMTimes,
            GeneralScript::conditionMSeconds, GeneralScript::conditionMKIAR,  GeneralScript::conditionMHealth,
            GeneralScript::numAppearFirstTime, GeneralScript::moneyPerLevel};
}

struct LevelTableTest : ::testing::Test {
    void SetUp() override { GeneralScript::restoreInitialValues(); }
    void TearDown() override { GeneralScript::restoreInitialValues(); }
    // What an earlier level left behind, so that a field the table does not set shows.
    void leaveTraces() {
        // 99 occurs in no expected row, so a field that still holds it was not written.
        GeneralScript::totalTankMode2 = 99;
        GeneralScript::totalBossMode2 = 99;
        GeneralScript::conditionAI = 99;
        GeneralScript::conditionMTimes = 99;
        GeneralScript::conditionMSeconds = 99;
        GeneralScript::conditionMKIAR = 99;
        GeneralScript::conditionMHealth = 99;
        GeneralScript::numAppearFirstTime = 99;
        GeneralScript::moneyPerLevel = 99;
    }
};

TEST_F(LevelTableTest, ALevelSetsItsRosterMissionsFirstWaveAndReward) {
    struct Case {
        int index;
        Applied expected;
    };
    // Rows follow the order of Applied: index 4 has 2 opponents, 1 boss, 3 skill uses, no seconds,
    // 2 kills in a row, no health percent, a first wave of 2 and 270 money. Indexes 0 and 69 are
    // the two ends of the table.
    const Case cases[] = {
        {0, {2, 0, 1, 30, 0, 0, 1, 150}},
        {4, {2, 1, 3, 0, 2, 0, 2, 270}},
        {69, {5, 14, 12, 180, 0, 0, 5, 2220}},
    };
    for (const Case& c : cases) {
        // Repeated for each case, or a field left unset could pass on the value of the case
        // before.
        leaveTraces();
        LevelTable::applyMissions(c.index);
        const Applied a = readBack();
        const Applied& e = c.expected;
        EXPECT_EQ(a.opponents, e.opponents) << c.index;
        EXPECT_EQ(a.bosses, e.bosses) << c.index;
        EXPECT_EQ(a.skillUses, e.skillUses) << c.index;
        EXPECT_EQ(a.seconds, e.seconds) << c.index;
        EXPECT_EQ(a.killsInARow, e.killsInARow) << c.index;
        EXPECT_EQ(a.healthPercent, e.healthPercent) << c.index;
        EXPECT_EQ(a.firstWave, e.firstWave) << c.index;
        EXPECT_EQ(a.money, e.money) << c.index;
        EXPECT_EQ(GeneralScript::conditionAI, 0) << c.index;
    }
}

TEST_F(LevelTableTest, AnIndexOutsideTheCampaignClearsTheConditionsAndKeepsTheRest) {
    // The nearest indexes on either side of the valid 0 to 69.
    for (int index : {-1, 70}) {
        leaveTraces();
        LevelTable::applyMissions(index);
        const Applied a = readBack();
        // The boss count is cleared together with the conditions, while the opponent count below
        // is kept.
        EXPECT_EQ(a.bosses, 0);
        EXPECT_EQ(GeneralScript::conditionAI, 0);
        EXPECT_EQ(a.skillUses, 0);
        EXPECT_EQ(a.seconds, 0);
        EXPECT_EQ(a.killsInARow, 0);
        EXPECT_EQ(a.healthPercent, 0);
        EXPECT_EQ(a.opponents, 99) << index;
        EXPECT_EQ(a.firstWave, 99) << index;
        EXPECT_EQ(a.money, 99) << index;
    }
}

// Every level has the kill mission and exactly two of the four others, and a first wave the
// roster can fill.
TEST_F(LevelTableTest, EveryLevelHasTwoExtraMissionsAndAFirstWaveWithinItsRoster) {
    for (int i = 0; i < LevelTable::kLevels; ++i) {
        const LevelTable::Level* l = LevelTable::level(i);
        ASSERT_NE(l, nullptr);
        // Each comparison adds 0 or 1, so the sum counts the missions in use: index 0 has skill
        // uses and seconds, which makes 2.
        const int extras = (l->skillUses > 0) + (l->seconds > 0) + (l->killsInARow > 0) + (l->healthPercent > 0);
        EXPECT_EQ(extras, 2) << "level " << i;
        EXPECT_GT(l->opponents, 0) << "level " << i;
        EXPECT_GE(l->firstWave, 1) << "level " << i;
        EXPECT_LE(l->firstWave, l->opponents) << "level " << i;
    }
    EXPECT_EQ(LevelTable::level(70), nullptr);
}

TEST_F(LevelTableTest, GroupsOfTenLevelsShareAMap) {
    struct Case {
        int index, arenaKind;
        const char* name;
    };
    // One case for each of the seven groups. 19 and 20, like 49 and 50, stand on either side of a
    // group's border. The arena kind is not the group's number: the first group has kind 3.
    for (const Case& c : {Case{0, 3, "Desert"}, Case{19, 6, "Arctic"}, Case{20, 4, "Lava Ground"},
                          Case{35, 1, "Far East"}, Case{49, 2, "Graveyard"}, Case{50, 5, "Oasis"},
                          Case{69, 0, "Tree Plain"}}) {
        EXPECT_EQ(LevelTable::mapOfLevel(c.index).arenaKind, c.arenaKind) << c.index;
        EXPECT_STREQ(LevelTable::mapOfLevel(c.index).name, c.name) << c.index;
    }
}

} // namespace
} // namespace ta
