// What the player's components ask of the running battle: its effects container, its target
// list, its camera and the reload image of its fire button, by the battle mode.
#pragma once
#include <vector>

namespace ta {

class Camera;
class GameObject;
class Image;
class Transform;

class BattleLookup {
public:
    // "MainGameBackground/AssetsNT", "MainGame/AssetsNT" or "MainLevelGame/AssetsNT" for modes
    // 0, 1 and 2; null in any other mode or when the scene has none.
    static GameObject* effectsContainer();
    // The controller's target list, entry 0 the player's tank; entries may be null.
    static std::vector<Transform*> targetList();
    // The controller's arena camera; null without one.
    static Camera* battleCamera();
    // The image on the fire button's first child; null without one.
    static Image* reloadImage();
};

} // namespace ta
