// The start menu's coin shop screen, where cards turn into coins: its title, way back home and
// the row of six packs the controller fills.
#pragma once

namespace ta {

class Engine;
class GameObject;
class StartSceneGame;
class Transform;

class CoinShopScreen {
public:
    // Built hidden at its away place.
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game);
};

} // namespace ta
