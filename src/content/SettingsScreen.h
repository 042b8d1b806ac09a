// The start menu's settings ("AreaSetting"), over a dimmed menu: the music and sound switches,
// the progress reset (behind its question) and CLOSE.
#pragma once

namespace ta {

class Engine;
class GameObject;
class StartSceneGame;
class Transform;

class SettingsScreen {
public:
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game);
};

} // namespace ta
