// The start menu's deathmatch screen: the rules in a line, the tank browser, the chosen tank's
// health, damage and range bars, and PLAY; and the swipe over a tank browser's picture, which the
// mission screen's browser has too.
#pragma once
#include <glm/glm.hpp>

namespace ta {

class Engine;
class GameObject;
class LoadScenes;
class StartSceneGame;
class Transform;

class DeathmatchScreen {
public:
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader);
    // Over the tank picture at `anchor`: a quick swipe browses one tank as the arrows do.
    static void tankSwipe(Engine& engine, Transform& screen, const glm::vec2& anchor, StartSceneGame& game);
};

} // namespace ta
