// The mission screen's list: a level's missions in order, the level set in the shared state, and
// the rows of another level replacing the old ones.
#include <gtest/gtest.h>

#include "content/LevelTable.h"
#include "menu/MenuFixture.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

struct MissionListTest : testing::MenuFixture {};

struct RowsCase {
    int index;
    std::vector<std::string> rows;
    int money;
    int firstWave;
};

class MissionRows : public testing::MenuFixture, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(MissionRows, ListTheLevelsMissionsInOrderAndSetTheLevel) {
    const RowsCase c = GetParam();
    openMenu();
    game().ClickMode2();
    game().NextToMission(c.index);
    EXPECT_EQ(shownRows(), c.rows);
    EXPECT_EQ(GeneralScript::numSelectedLevel, c.index);
    EXPECT_EQ(GeneralScript::moneyPerLevel, c.money);
    EXPECT_EQ(GeneralScript::numAppearFirstTime, c.firstWave);
    for (Transform* row : game().contentMissions->transform().children()) EXPECT_EQ(row->localScale(), glm::vec3(1));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MissionRows,
    ::testing::Values(RowsCase{0, {"Kill 2 opponents", "Use skill 1 times", "Complete the level in 30 seconds"}, 150, 1},
                      RowsCase{4, {"Kill 3 opponents", "Use skill 3 times", "Kill 2 opponents consecutively"}, 270, 2},
                      RowsCase{69, {"Kill 19 opponents", "Use skill 12 times", "Complete the level in 180 seconds"}, 2220, 5}));

TEST_F(MissionListTest, AnotherLevelReplacesTheRowsAndABosslessLevelClearsTheBosses) {
    openMenu();
    game().ClickMode2();
    game().NextToMission(4);
    ASSERT_EQ(GeneralScript::totalBossMode2, 1);
    game().NextToMission(5);
    EXPECT_EQ(GeneralScript::totalBossMode2, 0);
    EXPECT_EQ(shownRows(), expectedRows(5));
    frames(1);
    EXPECT_EQ(game().contentMissions->transform().childCount(), expectedRows(5).size()) << "the old rows are gone";
}

TEST_F(MissionListTest, AnIndexOutsideTheTableClearsTheMissionsAndKeepsTheRoster) {
    openMenu();
    game().ClickMode2();
    game().NextToMission(4);
    game().SwitchMission(70);
    EXPECT_EQ(GeneralScript::totalBossMode2, 0);
    EXPECT_EQ(GeneralScript::conditionMTimes, 0);
    EXPECT_EQ(GeneralScript::conditionMKIAR, 0);
    EXPECT_EQ(GeneralScript::totalTankMode2, 2) << "kept from level index 4";
}

} // namespace
} // namespace ta

namespace ta {
namespace {

// A row's star is an empty grey socket until its own mission has been achieved once on that level.
TEST_F(MissionListTest, EachRowShowsItsStarOnlyOnceItsMissionWasAchieved) {
    openMenu();
    gameInfor g;
    ASSERT_TRUE(progress().read(g));
    levelInfor& first = g.levelInfor.at(0);
    first.totalTankMode2 = 1;     // the kill mission, achieved before
    first.conditionMSeconds = 1;  // and the time mission
    ASSERT_TRUE(progress().write(g));
    struct Case {
        int level;
        std::vector<bool> stars;  // row by row
    };
    // Level 1: kill, skill use, time. Level 2: nothing achieved yet.
    const Case cases[] = {{0, {true, false, true}}, {1, {false, false, false}}};
    game().ClickMode2();
    for (const Case& c : cases) {
        game().NextToMission(c.level);
        std::vector<bool> shown;
        for (Transform* row : game().contentMissions->transform().children()) {
            if (!row->gameObject().activeSelf()) continue;  // an old row on its way out
            Transform* mark = row->child(0);
            const bool empty = mark->child(0)->gameObject().activeSelf();
            const bool earned = mark->child(1)->gameObject().activeSelf();
            EXPECT_NE(empty, earned) << "one look at a time";
            shown.push_back(earned);
        }
        EXPECT_EQ(shown, c.stars) << "level " << c.level + 1;
        EXPECT_EQ(MissionList::earned(g, c.level), c.stars);
    }
}

} // namespace
} // namespace ta
