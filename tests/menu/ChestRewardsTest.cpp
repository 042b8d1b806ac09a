// The chests' reward tables and the draw of one slot: the four groups' chances, equal entries
// within a group, the pieces, and tables a content mistake left short.
#include <gtest/gtest.h>

#include <map>

#include "menu/ChestRewards.h"
#include "platform/Engine.h"

namespace ta {
namespace {

// Draws many rewards from the three chest tables and compares how often they come up with the
// chances expected, then checks the mapping from number to group and tables that lack groups. A
// draw picks one of four groups by a number from 0 to 98, then an entry within that group. Tanks
// and skills come with one to three pieces, money and cards with none.
TEST(ChestRewards, EachGroupIsDrawnWithItsChance) {
    const std::pair<const char*, RewardTable> tables[] = {
        {"bronze", ChestRewards::bronze()}, {"silver", ChestRewards::silver()}, {"gold", ChestRewards::gold()}};
    const std::map<std::string, double> chance{{"tank", 20.0 / 99}, {"skill", 40.0 / 99}, {"money", 30.0 / 99},
                                               {"card", 9.0 / 99}};
    // This is a thousand draws for each of the 99 numbers. The tolerance of 0.01 is 990 draws,
    // over six standard deviations even for the 40/99 group, so chance hardly ever fails the test.
    constexpr int kDraws = 99000;
    Engine engine;
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        std::map<std::string, int> byKind;
        std::map<std::pair<std::string, int>, int> byEntry;
        for (int i = 0; i < kDraws; ++i) {
            const DrawnReward r = ChestRewards::draw(table);
            ++byKind[r.kind];
            ++byEntry[{r.kind, r.value}];
            const bool piece = r.kind == "tank" || r.kind == "skill";
            if (piece) {
                EXPECT_GE(r.pieces, 1);
                EXPECT_LE(r.pieces, 3);
            } else {
                EXPECT_EQ(r.pieces, 0);
            }
        }
        for (const auto& [kind, p] : chance) EXPECT_NEAR(byKind[kind] / double(kDraws), p, 0.01) << kind;
        // Entries of a group share its chance equally.
        std::map<std::string, int> groupSize;
        for (const auto& [kind, value] : table) ++groupSize[kind];
        for (const auto& [entry, n] : byEntry)
            EXPECT_NEAR(n / double(kDraws), chance.at(entry.first) / groupSize[entry.first], 0.01)
                << entry.first << " " << entry.second;
        EXPECT_EQ(byEntry.size(), table.size()) << "every entry comes up";
    }
}

TEST(ChestRewards, DrawnNumbersFallInTheirGroups) {
    // Each pair is the first or last number of a group: 20, 40, 30 and 9 numbers wide.
    const std::pair<int, int> cases[] = {{0, 0}, {19, 0}, {20, 1}, {59, 1}, {60, 2}, {89, 2}, {90, 3}, {98, 3}};
    for (auto [d, group] : cases) EXPECT_EQ(ChestRewards::groupOf(d), group) << d;
}

TEST(ChestRewards, AShortTableStillPaysAndAnEmptyOneGivesNothing) {
    Engine engine;
    // Three of the four groups have no entry here, so most draws land on a missing group and still
    // have to pay the coins.
    const RewardTable coinsOnly{{"money", 42}};
    for (int i = 0; i < 200; ++i) {
        const DrawnReward r = ChestRewards::draw(coinsOnly);
        EXPECT_EQ(r.kind, "money");
        EXPECT_EQ(r.value, 42);
    }
    EXPECT_TRUE(ChestRewards::draw({}).kind.empty());
    EXPECT_TRUE(ChestRewards::draw({{"gems", 5}}).kind.empty()) << "an unknown kind pays nothing";
}

} // namespace
} // namespace ta
