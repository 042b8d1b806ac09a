// What a chest holds and how one reward slot is drawn from it: a table ordered in four groups
// (tank pieces, skill pieces, coins, cards), a group drawn by a number from 0 to 98 (20, 40, 30
// and 9 chances in 99), an entry of the group, and 1 to 3 pieces for a tank or a skill.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace ta {

// (kind, value) pairs: "tank" and "skill" name an id, "money" and "card" an amount.
using RewardTable = std::vector<std::pair<std::string, int>>;

struct DrawnReward {
    std::string kind;
    int value = 0;
    int pieces = 0;  // 1 to 3 for a tank or a skill, 0 for coins and cards
};

class ChestRewards {
public:
    static constexpr int kDrawRange = 99;  // d from 0 to 98
    // Where each group starts in d: tank pieces below 20, skill pieces below 60, coins below 90.
    static constexpr std::array<int, 3> kGroupBounds{20, 60, 90};
    static constexpr int kMaxPieces = 3;

    static constexpr const char* kTank = "tank";
    static constexpr const char* kSkill = "skill";
    static constexpr const char* kMoney = "money";
    static constexpr const char* kCard = "card";

    // The three chests' tables: bronze (chest 1), silver (chest 2), gold (chest 3).
    static RewardTable bronze();
    static RewardTable silver();
    static RewardTable gold();

    // One slot's reward from `table`, drawn with the engine's generator. A table with an empty
    // group falls back to the nearest group that has entries; an empty table gives nothing (kind
    // empty).
    static DrawnReward draw(const RewardTable& table);
    // The group (0..3) that d falls in.
    static int groupOf(int d);

private:
    static int groupOfKind(const std::string& kind);
};

} // namespace ta
