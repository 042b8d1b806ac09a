// The pictures of the campaign result: the gold star with its shine, the empty star socket and
// the coin, generated once into the sprite registry.
#pragma once
#include <glm/glm.hpp>

#include "platform/Prefab.h"

namespace ta {

class ResultLooks {
public:
    static constexpr const char* kStarSprite = "ResultStar";
    static constexpr const char* kCoinSprite = "ResultCoin";
    static constexpr glm::vec4 kStarGold{1.0f, 0.82f, 0.18f, 1.0f};
    static constexpr glm::vec4 kSocket{0.30f, 0.32f, 0.40f, 0.9f};
    static constexpr glm::vec2 kStarSize{130, 130};
    static constexpr float kShineSeconds = 0.6f;

    // Adds the sprites to the running engine's registry (once).
    static void registerSprites();
    // A gold star that swells and settles when its animation plays; it does not play by itself.
    static Prefab starGold();
};

} // namespace ta
