// The table of what each battle mode means, read by mode and through the shared state.
#include <gtest/gtest.h>

#include <string>

#include "state/BattleModeRules.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

struct ModeCase {
    BattleMode mode;
    std::string competitorTag;
    bool playerFights;
    bool competitorsFight;
    bool soundsPlay;
    DamageRule damage;
};

class BattleModeRulesTest : public ::testing::Test {
protected:
    void TearDown() override { GeneralScript::restoreInitialValues(); }
};

TEST_F(BattleModeRulesTest, EachModeHasItsFacts) {
    const ModeCase cases[] = {
        {BattleMode::Demo, "CompetitorMode0", false, true, false, DamageRule::Construction},
        {BattleMode::Deathmatch, "CompetitorMode1", true, true, true, DamageRule::Fixed},
        {BattleMode::Campaign, "CompetitorMode2", true, false, true, DamageRule::LevelFormula},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GeneralScript::setMode(c.mode);
        for (const BattleModeRules* rules : {&BattleModeRules::of(c.mode), &BattleModeRules::current()}) {
            EXPECT_TRUE(rules->is(c.mode));
            ASSERT_NE(rules->competitorTag, nullptr);
            EXPECT_EQ(rules->competitorTag, c.competitorTag);
            EXPECT_EQ(rules->playerFights, c.playerFights);
            EXPECT_EQ(rules->competitorsFight, c.competitorsFight);
            EXPECT_EQ(rules->soundsPlay, c.soundsPlay);
            EXPECT_EQ(rules->damage, c.damage);
        }
    }
}

// A number no battle sets gives no tag and no player, and sounds keep playing as in any battle
// that is not the demo.
TEST_F(BattleModeRulesTest, AStrayModeNumberReadsAsNoBattle) {
    for (const int stray : {-1, 3, 1000}) {
        SCOPED_TRACE(stray);
        GeneralScript::modePlayer = stray;
        const BattleModeRules& rules = BattleModeRules::current();
        EXPECT_EQ(rules.competitorTag, nullptr);
        EXPECT_FALSE(rules.playerFights);
        EXPECT_FALSE(rules.competitorsFight);
        EXPECT_TRUE(rules.soundsPlay);
        for (BattleMode m : {BattleMode::Demo, BattleMode::Deathmatch, BattleMode::Campaign}) EXPECT_FALSE(rules.is(m));
    }
}

} // namespace
} // namespace ta
