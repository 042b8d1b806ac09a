// The demo battle behind the start menu: four computer tanks on an arena, no player, no rounds.
// For now it holds the arena's containers and its tank list and is the running battle while it
// lives; the demo itself comes with its own change. The scene loader stops whatever tanks stand
// in its competitor container.
#pragma once
#include <array>
#include <span>

#include "battle/ArenaBattle.h"
#include "platform/Ref.h"

namespace ta {

class Transform;

class GameManagerBackground : public ArenaBattle {
public:
    static constexpr int kDemoTanks = 4;

    GameManagerBackground() { instance = this; }

    inline static Ref<GameManagerBackground> instance;
    static GameManagerBackground* Instance() { return instance.get(); }

    // --- scene data (the rest is the arena's: ArenaBattle) ---
    Ref<GameObject> positionPlayer;

    // --- the demo ---
    std::array<Ref<Transform>, kDemoTanks> targetTank;

    // --- the battle seam (the rest is the arena's): the demo's tanks, no player's ---
    std::span<const Ref<Transform>> targetList() const override;

    void onDestroy() override;
};

} // namespace ta
