/*
 * Builds the three chests' tables and draws one reward in two steps: a group by weight, then an
 * entry of that group with equal chances. An entry's odds thus depend on how many share its group:
 * in bronze, four tanks split 20 chances in 99, 5 each, while the single card entry has all 9.
 * draw() sorts entries by kind, so their order in a table does not affect the odds.
 */
#include "menu/ChestRewards.h"

#include "platform/Log.h"
#include "platform/Random.h"

namespace ta {

RewardTable ChestRewards::bronze() {
    return {{kTank, 0},   {kTank, 1},   {kTank, 2},    {kTank, 3},    {kSkill, 0},   {kSkill, 1},
            {kSkill, 2},  {kSkill, 6},  {kSkill, 9},   {kSkill, 14},  {kSkill, 15},  {kSkill, 17},
            {kMoney, 100}, {kMoney, 200}, {kMoney, 500}, {kCard, 10}};
}

RewardTable ChestRewards::silver() {
    return {{kTank, 4},   {kTank, 5},    {kTank, 6},     {kSkill, 4},    {kSkill, 5},
            {kSkill, 8},  {kSkill, 10},  {kSkill, 12},   {kSkill, 16},   {kSkill, 19},
            {kMoney, 1000}, {kMoney, 2000}, {kMoney, 3000}, {kCard, 50}};
}

RewardTable ChestRewards::gold() {
    return {{kTank, 7},  {kTank, 8},  {kTank, 9},     {kSkill, 3},     {kSkill, 7}, {kSkill, 11},
            {kSkill, 13}, {kSkill, 18}, {kMoney, 5000}, {kMoney, 10000}, {kCard, 150}};
}

// Counts the bounds that d has reached: 19 gives 0, 20 gives 1, 60 gives 2, and 90 or more gives
// 3.
int ChestRewards::groupOf(int d) {
    int group = 0;
    while (group < static_cast<int>(kGroupBounds.size()) && d >= kGroupBounds[static_cast<size_t>(group)]) ++group;
    return group;
}

int ChestRewards::groupOfKind(const std::string& kind) {
    if (kind == kTank) return 0;
    if (kind == kSkill) return 1;
    if (kind == kMoney) return 2;
    if (kind == kCard) return 3;
    // Tells draw() to log the entry and leave it out.
    return -1;
}

DrawnReward ChestRewards::draw(const RewardTable& table) {
    if (table.empty()) return {};
    std::array<std::vector<size_t>, 4> groups;
    for (size_t i = 0; i < table.size(); ++i) {
        const int g = groupOfKind(table[i].first);
        if (g >= 0) groups[static_cast<size_t>(g)].push_back(i);
        else Log::warn("shop", "reward entry {} has an unknown kind \"{}\"", i, table[i].first);
    }
    int group = groupOf(Random::range(0, kDrawRange));
    // A content table that lacks a group still pays: the nearest group that has entries.
    for (int step = 1; groups[static_cast<size_t>(group)].empty() && step < 4; ++step) {
        // At equal distance the lower group wins: from an empty group 2, group 1 is tried before
        // 3. A move ends the loop, as the new group has entries.
        if (group - step >= 0 && !groups[static_cast<size_t>(group - step)].empty()) group -= step;
        else if (group + step < 4 && !groups[static_cast<size_t>(group + step)].empty()) group += step;
    }
    const std::vector<size_t>& members = groups[static_cast<size_t>(group)];
    // Still empty only if the table has no entry of a known kind.
    if (members.empty()) return {};
    const auto& [kind, value] = table[members[static_cast<size_t>(Random::range(0, static_cast<int>(members.size())))]];
    DrawnReward reward{kind, value, 0};
    // The upper end of range() is excluded, hence the + 1.
    if (group <= 1) reward.pieces = Random::range(1, kMaxPieces + 1);
    return reward;
}

} // namespace ta
