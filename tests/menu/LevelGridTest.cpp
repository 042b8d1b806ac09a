// The level grid against the progress file and the level table, its pages and the maps' names.
#include <gtest/gtest.h>

#include "content/LevelTable.h"
#include "menu/MenuFixture.h"
#include "platform/ui/Image.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// Checks the level grid by writing a known progress file, opening the menu on it and reading the
// buttons back. Levels are numbered from zero: level / 10 picks the page and level % 10 the
// button. GeneralScript::numSelectMaps carries the chosen map into SelectMaps, so it has to be set
// before that call.
struct LevelGridTest : testing::MenuFixture {};

// A pattern of open levels and stars that no default comes close to.
bool patternOpen(int level) { return level % 3 != 2; }
// Level 0 gets stars 1, 0, 1 and level 4 none. Level 2 is locked yet has stars, so locks and stars
// are checked independently.
int patternStar(int level, int k) { return (level + k) % 2 == 0 && level % 5 != 4 ? 1 : 0; }

TEST_F(LevelGridTest, EveryLevelButtonAgreesWithTheProgressFileAndTheLevelTable) {
    freshEngine();
    writeProgress([](gameInfor& g) {
        for (levelInfor& l : g.levelInfor) {
            // The id serves as the zero-based grid index, since the checks below feed the same
            // patterns with level.
            l.isLock = patternOpen(l.id);
            for (int k = 0; k < 3; ++k) l.arrStar[static_cast<size_t>(k)] = patternStar(l.id, k);
        }
    });
    openMenu();
    game().ClickMode2();
    ASSERT_EQ(game().contentLevels->transform().childCount(), 7u);
    for (int level = 0; level < 70; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        GeneralScript::numSelectMaps = level / 10;
        game().SelectMaps();
        GameObject& b = levelButton(level);
        EXPECT_EQ(textAt(b, "txtNum"), std::to_string(level + 1));
        EXPECT_EQ(b.transform().find("bgLock")->gameObject().activeSelf(), !patternOpen(level));
        EXPECT_EQ(b.getComponent<Button>()->interactable(), patternOpen(level));
        EXPECT_EQ(b.transform().find("bg")->gameObject().getComponent<Image>()->sprite(),
                  game().imgTypeLevels[static_cast<size_t>(level / 10)]);
        Transform* stars = b.transform().find("grStar");
        for (int k = 0; k < 3; ++k) {
            const bool earned = patternStar(level, k) == 1;
            EXPECT_EQ(stars->child(k)->child(1)->gameObject().activeSelf(), earned) << "star " << k;
            EXPECT_EQ(stars->child(k)->child(0)->gameObject().activeSelf(), !earned) << "star " << k;
        }
        // Level 1 leaves the mission screen open, and only SelectMaps runs before locked level 2
        // expects it hidden.
        b.getComponent<Button>()->click();
        if (patternOpen(level)) {
            EXPECT_TRUE(visible(game().screenMission));
            EXPECT_EQ(GeneralScript::numSelectedLevel, level);
            EXPECT_EQ(shownRows(), expectedRows(level));
        } else {
            EXPECT_FALSE(visible(game().screenMission)) << "a locked level does not react";
        }
    }
}

TEST_F(LevelGridTest, PagesStayWithinOneToSevenAndPlaceTheGrid) {
    openMenu();
    game().ClickMode2();
    GeneralScript::numSelectMaps = 6;
    game().SelectMaps();
    EXPECT_EQ(game().numPage, 7);
    // Page 7 is six steps of 1510.81 left of page 1.
    EXPECT_FLOAT_EQ(game().contentLevels->transform().localPosition().x, -9064.86f);
    game().clickNextLevel();
    EXPECT_EQ(game().numPage, 7);
    // Six steps reach page 1; the other two push against the lower bound.
    for (int i = 0; i < 8; ++i) game().clickPreLevel();
    EXPECT_EQ(game().numPage, 1);
    EXPECT_NEAR(game().contentLevels->transform().localPosition().x, 0.0f, 1e-3f);
    // The title still belongs to map index 6, although numPage is now 1.
    EXPECT_EQ(textAt(*game().screenLevel, "tittle"), "Tree Plain") << "paging keeps the map's title";
}

TEST_F(LevelGridTest, TheMapNamesAreTheCampaignsOwn) {
    openMenu();
    // Names are compared index by index, so their order matters too.
    for (int m = 0; m < LevelTable::kMaps; ++m)
        EXPECT_EQ(game().nameMaps[static_cast<size_t>(m)], LevelTable::maps()[static_cast<size_t>(m)].name);
}

} // namespace
} // namespace ta
