// The built-in tables of the ten bullet types, shared by the player's cannon and the competitors'
// cannons: launch force and wait between shots by bullet row, and the skill fire-point speeds.
#pragma once
#include <array>
#include <optional>

namespace ta {

struct BulletRow {
    float launchForce = 0;
    float waitTime = 0;  // seconds between shots
};

class BulletTable {
public:
    static constexpr int kBulletTypes = 10;
    static constexpr std::array<float, kBulletTypes> kLaunchForce{15, 10, 10, 12, 15, 13, 12, 15, 15, 12};
    static constexpr std::array<float, kBulletTypes> kWaitTime{0.5f, 0.5f, 1.5f, 1.0f, 1.5f, 0.75f, 0.75f, 1.0f, 1.0f, 1.0f};
    // Launch speed per skill fire-point group; entry 7 is the bomber plane's depth offset.
    static constexpr std::array<float, 13> kSkillLaunch{15, 15, 10, 15, 15, 10, 12, -1.64f, 15, 10, 15, 10, 7};

    // Row `row` of the tables; none for a row outside the ten.
    static constexpr std::optional<BulletRow> row(int row) {
        if (row < 0 || row >= kBulletTypes) return std::nullopt;
        const auto i = static_cast<size_t>(row);
        return BulletRow{kLaunchForce[i], kWaitTime[i]};
    }
};

} // namespace ta
