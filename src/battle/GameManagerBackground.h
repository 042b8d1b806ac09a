// The demo battle behind the start menu: four computer tanks on an arena, no player, no rounds.
// For now it holds its containers and its tank list; the demo itself comes with its own change,
// and the scene loader already stops whatever tanks stand in its competitor container.
#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class Transform;

class GameManagerBackground : public Component {
public:
    static constexpr int kDemoTanks = 4;

    GameManagerBackground() { instance = this; }

    inline static Ref<GameManagerBackground> instance;
    static GameManagerBackground* Instance() { return instance.get(); }

    // --- scene data ---
    Ref<GameObject> maps;
    Ref<GameObject> tankPlayerNT, competitorNT, assetsNT;
    std::vector<Prefab> prefabMaps;
    std::vector<Prefab> m_TankPrefabPlayer;
    std::vector<Prefab> m_TankPrefab;
    std::vector<Ref<GameObject>> SpawnPoint;
    Ref<GameObject> positionPlayer;

    // --- the demo ---
    std::array<Ref<Transform>, kDemoTanks> targetTank;
    Ref<GameObject> mapGame;
    int spawnPP = -1, spawnP1 = -1, spawnP2 = -1, spawnP3 = -1;

    void onDestroy() override;
};

} // namespace ta
