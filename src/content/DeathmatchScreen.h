// The start menu's deathmatch screen: the rules in a line, the tank browser, the chosen tank's
// health, damage and range bars, and PLAY.
#pragma once

namespace ta {

class Engine;
class GameObject;
class LoadScenes;
class StartSceneGame;
class Transform;

class DeathmatchScreen {
public:
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader);
};

} // namespace ta
