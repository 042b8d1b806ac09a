// The deathmatch scene (build index 1): root "MainGame" with the battle controller, its
// containers, the spawn groups of the seven arenas, the HUD, the skill choice and the result panel.
#pragma once
#include "platform/SceneManager.h"

namespace ta {

class DeathmatchScene {
public:
    static constexpr const char* kName = "MainGame";
    static constexpr int kBuildIndex = 1;
    static SceneDefinition definition();
};

} // namespace ta
