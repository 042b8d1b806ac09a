// The start menu's coin shop screen, where cards will turn into coins: still to come, it says so
// and leads back home; its controller is there already for the menu to call.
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
