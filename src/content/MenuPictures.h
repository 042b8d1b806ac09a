// The generated pictures of the start menu besides the tank pictures and the lock it shares with
// the skill screens: a backdrop (its arena's hazard in silhouette) and a level tile per campaign
// map, and the two star looks.
#pragma once
#include <vector>

#include "platform/ui/Sprite.h"

namespace ta {

class Engine;

class MenuPictures {
public:
    static constexpr int kBackdropSize = 64;
    static constexpr int kIconSize = 64;

    // By campaign map 0..6: the level screen's backdrop and the level buttons' tile.
    static std::vector<SpritePtr> mapBackdrops(Engine& engine);
    static std::vector<SpritePtr> levelTiles(Engine& engine);
    static SpritePtr star(Engine& engine, bool earned);
};

} // namespace ta
