// The chest shop's generated looks and sounds: a closed and an open picture per chest, the coin
// and card pictures of a reward slot, the chest's shake while it opens, the buttons' attention
// pulse, and the two opening sounds "AStartOpen" and "AEndOpen".
#pragma once
#include <vector>

#include "platform/effects/AnimationClip.h"
#include "platform/ui/Sprite.h"

namespace ta {

class Engine;

class ChestLooks {
public:
    static constexpr int kChestSize = 160;
    static constexpr int kRewardSize = 128;
    static constexpr const char* kStartSound = "AStartOpen";
    static constexpr const char* kEndSound = "AEndOpen";

    // By chest index 0..2 (bronze, silver, gold).
    static std::vector<SpritePtr> closedChests(Engine& engine);
    static std::vector<SpritePtr> openChests(Engine& engine);
    static std::vector<SpritePtr> coins(Engine& engine);
    static std::vector<SpritePtr> cards(Engine& engine);

    static AnimationClipPtr shake();
    // Over `seconds`, a flash that swells and fades (the image's colour and the object's scale).
    static AnimationClipPtr attention(float seconds);
    // Adds the two sounds to the engine's clips, once.
    static void registerSounds(Engine& engine);
};

} // namespace ta
