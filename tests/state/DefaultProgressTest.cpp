// The starting progress must let a new player start a battle, and its upgrade limits must stay
// inside what the progress file keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "state/DefaultProgress.h"
#include "state/ProgressJson.h"

namespace ta {
namespace {

constexpr int kHealthPerUpgrade = 10, kDamagePerUpgrade = 5;

TEST(DefaultProgress, HoldsEveryRecordAnIndexCanReachWithIdsEqualToIndices) {
    const gameInfor& g = DefaultProgress::record();
    // The sizes are asserted, not just expected, because the loops below index up to them.
    ASSERT_EQ(g.levelInfor.size(), 70u);
    ASSERT_EQ(g.tankInfor.size(), 10u);
    ASSERT_EQ(g.skillInfor.size(), 20u);
    for (int i = 0; i < 70; ++i) {
        EXPECT_EQ(g.levelInfor[i].id, i);
        EXPECT_EQ(g.levelInfor[i].arrStar, (std::vector<int>{0, 0, 0}));
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g.tankInfor[i].id, i);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(g.skillInfor[i].id, i);
}

TEST(DefaultProgress, OpensTheFirstLevelTankZeroAndEnoughSkillsForTheAutomaticChoice) {
    const gameInfor& g = DefaultProgress::record();
    // A true isLock marks an open entry here: level 0 and tank 0 have it, and the later levels
    // must not.
    EXPECT_TRUE(g.levelInfor[0].isLock);
    EXPECT_TRUE(std::none_of(g.levelInfor.begin() + 1, g.levelInfor.end(), [](auto& l) { return l.isLock; }));
    EXPECT_TRUE(g.tankInfor[0].isLock);
    const auto ownedSkills = std::count_if(g.skillInfor.begin(), g.skillInfor.end(), [](auto& s) { return s.isLock; });
    EXPECT_GE(ownedSkills, 3);
    for (const levelInfor& l : g.levelInfor)
        EXPECT_EQ(l.totalTankMode2 + l.conditionMTimes + l.conditionMSeconds + l.conditionMKIAR + l.conditionMHealth, 0);
}

// The campaign needs tanks far past the inventory's bars (health 1000, damage 250), which show
// them full; never past the file's number range, where a stored value would be clamped.
TEST(DefaultProgress, FullyUpgradedValuesStayWithinWhatTheFileKeepsAndCooldownsStayPositive) {
    const gameInfor& g = DefaultProgress::record();
    for (const tankInfor& t : g.tankInfor) {
        SCOPED_TRACE("tank " + std::to_string(t.id));
        const int upgrades = t.maxLevel - t.level;
        EXPECT_GT(upgrades, 0);
        EXPECT_GT(t.blood, 0);
        EXPECT_LE(t.blood + upgrades * kHealthPerUpgrade, ProgressJson::kNumberLimit);
        EXPECT_LE(t.damage + upgrades * kDamagePerUpgrade, ProgressJson::kNumberLimit);
        EXPECT_EQ(t.numPiece, 0);
    }
    for (const skillInfor& s : g.skillInfor) {
        SCOPED_TRACE("skill " + std::to_string(s.id));
        EXPECT_GE(s.coolDown - (s.maxLevel - s.level), 1);
        EXPECT_EQ(s.numPiece, 0);
    }
}

// Tanks should differ: heavier ones (higher numbers) never start with less health.
TEST(DefaultProgress, StartingHealthDoesNotDropAsTanksGetHeavier) {
    const gameInfor& g = DefaultProgress::record();
    for (size_t i = 1; i < g.tankInfor.size(); ++i) EXPECT_GE(g.tankInfor[i].blood, g.tankInfor[i - 1].blood) << i;
}

} // namespace
} // namespace ta
