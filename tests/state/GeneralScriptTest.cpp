// The shared game state's values at process start and the two stored balances.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "StateTestSupport.h"
#include "platform/Engine.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

using statetest::ScopedPreferences;
using statetest::TempFolder;

using GS = GeneralScript;

// Checks that the shared game state returns to its starting values and that the two balances
// change separately and reach the disk. The state is static and outlives a test, so the fixture
// restores it both before and after each one. The balances live in preferences instead, and each
// test here has its own. The storage tests do without the fixture because they must close the
// preferences and open the same folder again.
class GeneralScriptTest : public ::testing::Test {
protected:
    void SetUp() override { GS::restoreInitialValues(); }
    void TearDown() override { GS::restoreInitialValues(); }
    ScopedPreferences prefs;
};

// Used for a fresh start and again after a restore. A new field in GeneralScript needs a line here
// and a changed value in the restore test, or a forgotten reset goes unnoticed.
void expectProcessStartValues() {
    EXPECT_EQ(GS::modePlayer, 0);
    EXPECT_TRUE(GS::onOffMusic);
    EXPECT_TRUE(GS::onOffSound);
    EXPECT_EQ(GS::bloodTanker, 0);
    EXPECT_EQ(GS::launchForceTanker, 0);
    EXPECT_EQ(GS::damageTanker, 0);
    EXPECT_FALSE(GS::cAttackP1 || GS::cAttackP2 || GS::cAttackP3);
    EXPECT_EQ(GS::numSelectMaps, 0);
    EXPECT_EQ(GS::coinR, 0);
    EXPECT_EQ(GS::pointKills, 0);
    EXPECT_EQ(GS::pointAssits, 0);
    EXPECT_EQ(GS::timesUseSkills, 0);
    EXPECT_EQ(GS::completeInTime, 0);
    EXPECT_EQ(GS::killInARow, 0);
    EXPECT_EQ(GS::pointStarLevels, 0);
    EXPECT_EQ(GS::competitorSkillUses, 0);
    EXPECT_EQ(GS::conditionAI, 0);
    EXPECT_EQ(GS::conditionMSeconds, 0);
    EXPECT_EQ(GS::conditionMTimes, 0);
    EXPECT_EQ(GS::conditionMKIAR, 0);
    EXPECT_EQ(GS::conditionMHealth, 0);
    EXPECT_EQ(GS::moneyPerLevel, 0);
    EXPECT_EQ(GS::numAppearFirstTime, 0);
    EXPECT_FALSE(GS::isSkill);
    EXPECT_FALSE(GS::isCptSkill);
    EXPECT_EQ(GS::chooseMaps, 0);
    EXPECT_EQ(GS::chooseTanks, 0);
    EXPECT_EQ(GS::chooseBullets, 0);
    // Skill ids start at 0, so an empty slot needs -1. A reset to 0 would pick the first skill.
    EXPECT_EQ(GS::chooseSkill1, -1);
    EXPECT_EQ(GS::chooseSkill2, -1);
    EXPECT_EQ(GS::chooseSkill3, -1);
    EXPECT_EQ(GS::totalTankMode2, 0);
    EXPECT_EQ(GS::totalBossMode2, 0);
    // Level 0 is a real level too, so -1 means that none is selected.
    EXPECT_EQ(GS::numSelectedLevel, -1);
    EXPECT_EQ(GS::checkNextLevel, 0);
    for (bool flag : {GS::shield1, GS::shield2, GS::doubleSpeed, GS::latencies, GS::zoomTank, GS::brokenStone,
                      GS::parallelBullet, GS::bullet3x9, GS::hightRangeBullet, GS::twoChasingBullet,
                      GS::teleportBullet, GS::bulletRain, GS::bounceBullet, GS::bomberPlane, GS::fireCracker,
                      GS::bombSmall, GS::pushBullet, GS::bloodBullet, GS::lightBullet, GS::invisibleTank})
        EXPECT_FALSE(flag);
    EXPECT_FALSE(GS::expEffBounceShell);
    EXPECT_EQ(GS::newPotionTankCpt, glm::vec3(0.0f));
}

TEST_F(GeneralScriptTest, FreshStartHasNoBalanceNoLevelAndEmptySkillSlots) {
    expectProcessStartValues();
    // Neither key has been written, so this also shows that an absent value reads as 0.
    EXPECT_EQ(Preferences::current().getFloat(GS::kMoneyKey), 0.0f);
    EXPECT_EQ(Preferences::current().getFloat(GS::kCardKey), 0.0f);
}

// A field left out of the reset would carry one test's battle into the next.
TEST_F(GeneralScriptTest, RestoreBringsBackEveryFieldAfterABattleChangedThemAll) {
    // Owns the effect object, so it has to outlive the checks on the reference to it.
    Engine engine;
    GameObject* effect = engine.createObject("FX_BounceShell");
    // Each value set from here on differs from the one expected at process start. A field set to
    // its own starting value would pass even if the restore left it out.
    GS::modePlayer = 2;
    GS::onOffMusic = GS::onOffSound = false;
    GS::bloodTanker = GS::launchForceTanker = GS::damageTanker = 9;
    GS::cAttackP1 = GS::cAttackP2 = GS::cAttackP3 = true;
    GS::numSelectMaps = GS::coinR = 4;
    GS::pointKills = GS::pointAssits = GS::timesUseSkills = GS::completeInTime = GS::killInARow = 3;
    GS::pointStarLevels = 2;
    GS::competitorSkillUses = 4;
    GS::conditionAI = GS::conditionMSeconds = GS::conditionMTimes = GS::conditionMKIAR = 5;
    GS::conditionMHealth = GS::moneyPerLevel = GS::numAppearFirstTime = 6;
    GS::isSkill = GS::isCptSkill = true;
    GS::chooseMaps = GS::chooseTanks = GS::chooseBullets = 7;
    GS::chooseSkill1 = 1;
    GS::chooseSkill2 = 2;
    GS::chooseSkill3 = 3;
    GS::totalTankMode2 = GS::totalBossMode2 = 8;
    GS::numSelectedLevel = 12;
    GS::checkNextLevel = 1;
    // Pointers are needed here: a list of plain bools would hold copies and leave the fields
    // themselves false.
    for (bool* flag : {&GS::shield1, &GS::shield2, &GS::doubleSpeed, &GS::latencies, &GS::zoomTank,
                       &GS::brokenStone, &GS::parallelBullet, &GS::bullet3x9, &GS::hightRangeBullet,
                       &GS::twoChasingBullet, &GS::teleportBullet, &GS::bulletRain, &GS::bounceBullet,
                       &GS::bomberPlane, &GS::fireCracker, &GS::bombSmall, &GS::pushBullet, &GS::bloodBullet,
                       &GS::lightBullet, &GS::invisibleTank})
        *flag = true;
    GS::expEffBounceShell = effect;
    GS::newPotionTankCpt = {1.0f, 2.0f, 3.0f};

    GS::restoreInitialValues();

    expectProcessStartValues();
}

TEST_F(GeneralScriptTest, TheEffectReferenceReadsNullOnceItsObjectIsDestroyed) {
    Engine engine;
    GameObject* effect = engine.createObject("FX_BounceShell");
    GS::expEffBounceShell = effect;
    engine.destroy(effect);
    // Destruction waits for the end of the frame, so the reference is checked only after one has
    // run. The plain pointer effect must not be used from here on.
    engine.frame(1.0 / 60);
    EXPECT_FALSE(GS::expEffBounceShell);
}

// One change to one balance. The change is SaveMoney or SaveCard, and checkCal picks the
// direction: true adds the amount, false subtracts it, so 5000 with 3000 and false ends at 2000.
struct BalanceCase {
    const char* name;
    const char* key;
    std::function<void(float, bool)> change;
    float before;
    float amount;
    bool checkCal;
    float after;
};

// The stored value is read, changed and written by the call itself, and only its own key moves.
TEST_F(GeneralScriptTest, SaveMoneyAndSaveCardAddOrSubtractOnTheirOwnBalance) {
    // A debit of 50 from 20 stops at 0. In the last row 1.5 + 2.25 is 3.75, and the stored balance
    // must be the whole number 3.
    const BalanceCase cases[] = {
        {"money price paid", GS::kMoneyKey, GS::SaveMoney, 5000, 3000, false, 2000},
        {"money credited", GS::kMoneyKey, GS::SaveMoney, 2000, 500, true, 2500},
        {"card price paid", GS::kCardKey, GS::SaveCard, 5000, 3000, false, 2000},
        {"card credited", GS::kCardKey, GS::SaveCard, 2000, 500, true, 2500},
        {"money stops at zero", GS::kMoneyKey, GS::SaveMoney, 20, 50, false, 0},
        {"card in whole units", GS::kCardKey, GS::SaveCard, 1.5f, 2.25f, true, 3},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys are C strings, where == would compare addresses, so one side is made a
        // std::string to compare the text.
        const char* other = std::string(c.key) == GS::kMoneyKey ? GS::kCardKey : GS::kMoneyKey;
        // Both balances are set afresh for each row, so no row depends on the one before it.
        prefs->setFloat(c.key, c.before);
        // An arbitrary amount on the other key: a call that wrote to the wrong balance would
        // change it.
        prefs->setFloat(other, 77.0f);
        c.change(c.amount, c.checkCal);
        EXPECT_FLOAT_EQ(prefs->getFloat(c.key), c.after);
        EXPECT_FLOAT_EQ(prefs->getFloat(other), 77.0f);
    }
}

TEST_F(GeneralScriptTest, AnAbsentBalanceCountsAsZero) {
    GS::SaveMoney(500, true);
    // A debit with nothing stored starts from 0 and must stay there, not go to -3.
    GS::SaveCard(3, false);
    EXPECT_FLOAT_EQ(prefs->getFloat(GS::kMoneyKey), 500.0f);
    EXPECT_FLOAT_EQ(prefs->getFloat(GS::kCardKey), 0.0f) << "no balance goes below 0";
}

TEST(GeneralScriptStorage, BalancesAreOnDiskAsSoonAsTheCallReturns) {
    TempFolder folder;
    {
        // These preferences are gone before the folder is reopened, so the values below can come
        // only from the file: 5000 - 3000 leaves 2000.
        ScopedPreferences prefs(folder.path());
        GS::SaveMoney(5000, true);
        GS::SaveMoney(3000, false);
        GS::SaveCard(40, true);
    }
    Preferences reopened(folder.path());
    EXPECT_FLOAT_EQ(reopened.getFloat(GS::kMoneyKey), 2000.0f);
    EXPECT_FLOAT_EQ(reopened.getFloat(GS::kCardKey), 40.0f);
}

// A balance past the float range was stored as null, and the next start set the whole file aside:
// every coin and the chest timer lost. It now stops at the largest balance counted and the file
// stays whole; a debit past the balance leaves 0.
TEST(GeneralScriptStorage, BalancePastTheFloatRangeStaysAtItsLargestAndKeepsTheFile) {
    TempFolder folder;
    {
        ScopedPreferences prefs(folder.path());
        // An unrelated value in the same file. If the file were set aside on the next start, this
        // would be lost along with the balances.
        prefs->setInt("dayChest2", 23);
        prefs->setFloat(GS::kMoneyKey, std::numeric_limits<float>::max());
        // The largest float added to itself would overflow to infinity in float arithmetic.
        GS::SaveMoney(std::numeric_limits<float>::max(), true);
        // The card balance starts absent. Without the stop at 0, two such debits in a row would
        // run to minus infinity.
        GS::SaveCard(std::numeric_limits<float>::max(), false);
        GS::SaveCard(std::numeric_limits<float>::max(), false);
    }
    Preferences reopened(folder.path());
    // The bound lies just below 2^63, about 9.223e18, where a signed 64-bit count ends. It is a
    // lower limit because a float cannot hold that end exactly.
    EXPECT_GE(reopened.getFloat(GS::kMoneyKey), 9.2e18f);
    EXPECT_EQ(reopened.getFloat(GS::kCardKey), 0.0f);
    EXPECT_EQ(reopened.getInt("dayChest2"), 23);
    // A file that was set aside would show up by this mark in its name, even if the values above
    // had read well.
    for (const std::string& name : folder.fileNames()) EXPECT_EQ(name.find(".bad-"), std::string::npos) << name;
}

} // namespace
} // namespace ta
