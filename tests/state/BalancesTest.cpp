// The stored balances in whole units: exact past the float's 2^24, old values of either JSON
// kind read, the checked spend, and never below 0.
#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "platform/Preferences.h"
#include "state/Balances.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

using testing::TempFolder;

// Checks the balance arithmetic on the money key, with expected values held as 64-bit integers so
// that the test itself loses no units. Balances are changed and read in memory, read again from a
// reopened folder, and read from preference text in older shapes.
constexpr const char* kMoney = GeneralScript::kMoneyKey;

TEST(Balances, CreditsAndDebitsAreExactWholeUnits) {
    struct Case {
        const char* what;
        std::int64_t before, amount, after;
    };
    // Above 16777216 a float holds only even numbers, so 16777216 + 15 = 16777231 would be lost in
    // one. The last row would give -30 and must give 0.
    const Case cases[] = {
        {"past a float's last exact unit", 16777216, 15, 16777231},
        {"a single coin up there", 16777231, 1, 16777232},
        {"a debit up there", 16777231, -16777230, 1},
        {"up to the end of the int range", 2147483000, 500, 2147483500},
        {"a debit past the balance stops at 0", 20, -50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        {
            // The inner block ends this object's life before the folder is opened again, so the
            // second read comes from the file.
            Preferences prefs(folder.path());
            // The starting balance is itself an add onto an empty store.
            Balances::add(prefs, kMoney, c.before);
            Balances::add(prefs, kMoney, c.amount);
            EXPECT_EQ(Balances::read(prefs, kMoney), c.after);
        }
        Preferences reopened(folder.path());
        EXPECT_EQ(Balances::read(reopened, kMoney), c.after) << "and so on disk";
    }
}

// Files written before balances were whole numbers hold floats; any JSON number is read.
TEST(Balances, OldFloatBalancesAreRead) {
    struct Case {
        const char* text;
        std::int64_t reads;
    };
    // A fraction is dropped, so 250.75 reads as 250. A negative value and a missing key both read
    // as 0.
    const Case cases[] = {
        {R"({"ints":{},"floats":{"money":10000},"strings":{}})", 10000},
        {R"({"ints":{},"floats":{"money":16777216},"strings":{}})", 16777216},
        {R"({"ints":{},"floats":{"money":250.75},"strings":{}})", 250},
        {R"({"ints":{},"floats":{"money":-40},"strings":{}})", 0},
        {R"({"ints":{"money":16777231},"floats":{},"strings":{}})", 16777231},
        {R"({"ints":{},"floats":{},"strings":{}})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        std::vector<std::string> repairs;
        std::optional<Preferences> prefs = Preferences::fromText(c.text, problem, repairs);
        ASSERT_TRUE(prefs) << problem;
        EXPECT_EQ(Balances::read(*prefs, kMoney), c.reads);
    }
}

TEST(Balances, ASpendTakesThePriceOnlyWhenTheBalanceCoversIt) {
    Preferences prefs;
    Balances::add(prefs, kMoney, 3000);
    // One unit short is refused outright and takes nothing, unlike a debit through add, which
    // stops at 0.
    EXPECT_FALSE(Balances::spend(prefs, kMoney, 3001));
    EXPECT_EQ(Balances::read(prefs, kMoney), 3000);
    EXPECT_TRUE(Balances::spend(prefs, kMoney, 3000));
    EXPECT_EQ(Balances::read(prefs, kMoney), 0);
    // Subtracting -5 would credit the balance. A price of 0 succeeds even with nothing left.
    EXPECT_FALSE(Balances::spend(prefs, kMoney, -5)) << "a negative price is no spend";
    EXPECT_TRUE(Balances::spend(prefs, kMoney, 0));
}

} // namespace
} // namespace ta
