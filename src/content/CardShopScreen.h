// The start menu's card shop screen: its title, way back home and the row of six card packs the
// controller fills, each button saying the pack is free.
#pragma once

namespace ta {

class Engine;
class GameObject;
class StartSceneGame;
class Transform;

class CardShopScreen {
public:
    // Built hidden at its away place.
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game);
};

} // namespace ta
