// The campaign scene (build index 2): root "MainLevelGame" with the level controller, its
// containers, one arena per level, the spawn groups, the HUD with the mission rows, the skill
// choice and the result pages.
#pragma once
#include <vector>

#include "platform/Prefab.h"
#include "platform/SceneManager.h"

namespace ta {

class CampaignScene {
public:
    static constexpr const char* kName = "MainLevelGame";
    static constexpr int kBuildIndex = 2;
    static SceneDefinition definition();
    // One arena per level, 70 in all: each group of ten levels on its map's arena.
    static std::vector<Prefab> levelArenas();
};

} // namespace ta
