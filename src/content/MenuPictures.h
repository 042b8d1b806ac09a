// The generated pictures of the start menu: a top view of each tank type, a backdrop and a level
// tile per campaign map, the two star looks and the lock. Made once per engine, on first use.
#pragma once
#include <vector>

#include "platform/ui/Sprite.h"

namespace ta {

class Engine;

class MenuPictures {
public:
    static constexpr int kTankPictureSize = 192;
    static constexpr int kIconSize = 64;

    // By tank type 0..9.
    static std::vector<SpritePtr> tanks(Engine& engine);
    // By campaign map 0..6: the level screen's backdrop and the level buttons' tile.
    static std::vector<SpritePtr> mapBackdrops(Engine& engine);
    static std::vector<SpritePtr> levelTiles(Engine& engine);
    static SpritePtr star(Engine& engine, bool earned);
    static SpritePtr lock(Engine& engine);
};

} // namespace ta
