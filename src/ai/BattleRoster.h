// The running battle's tank containers and target list, read through the controller of the
// current battle kind, so the competitor components need not know which controller runs.
#pragma once
#include <functional>
#include <vector>

namespace ta {

class Transform;

struct BattleRoster {
    Transform* tankPlayerNT = nullptr;  // its first child is the player's tank
    Transform* competitorNT = nullptr;
    std::vector<Transform*> targetTank;  // entries may be null

    // The player's tank (first child of tankPlayerNT), or null.
    Transform* playerTank() const;

    // The roster of battle kind `mode`: 1 the deathmatch controller; 0 and 2 the menu background
    // and campaign controllers, which publish themselves through the two sources below. Empty
    // when the controller is missing.
    static BattleRoster forMode(int mode);

    using Source = std::function<BattleRoster()>;
    inline static Source background;
    inline static Source campaign;
};

} // namespace ta
