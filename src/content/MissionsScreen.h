// The campaign's mission screen: the level's title, the box of mission rows the menu fills, the
// tank browser with the tank's level, and PLAY; and the template of a mission row.
#pragma once

namespace ta {

class Engine;
class GameObject;
class LoadScenes;
class StartSceneGame;
class Transform;

class MissionsScreen {
public:
    // Built hidden at its away place.
    static GameObject* build(Engine& engine, Transform& campaign, StartSceneGame& game, LoadScenes& loader);
};

} // namespace ta
