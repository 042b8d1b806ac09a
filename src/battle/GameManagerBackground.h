// The demo battle behind the start menu: four computer tanks on the first arena, no player, no
// rounds and no end. Built once when the start scene starts, then left to the competitors' own
// rules; while it lives it is the running battle, so the tanks find each other through the seam.
// The scene loader stops its tanks and the scene's hazards when a battle starts loading.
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

    void start() override;
    void onDestroy() override;

private:
    void clearContainers();
    void spawnIdlePlayer();
    void spawnDemoTanks();
    // Point `index` of the first spawn group, which the demo always uses whatever arena the menu
    // has chosen; null when the scene has none.
    Transform* demoSpawnPoint(int index) const;
};

} // namespace ta
