// Finds the battle scene's effects container, where shells and the effects they leave behind go.
#pragma once

namespace ta {

class GameObject;

class EffectsContainer {
public:
    static constexpr const char* kBackgroundPath = "MainGameBackground/AssetsNT";
    static constexpr const char* kDeathmatchPath = "MainGame/AssetsNT";
    static constexpr const char* kCampaignPath = "MainLevelGame/AssetsNT";

    // The container of battle mode 0, 1 or 2 in the running engine; null for another mode or
    // when the scene has none.
    static GameObject* forMode(int modePlayer);
};

} // namespace ta
