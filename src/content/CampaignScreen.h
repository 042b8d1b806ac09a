// The start menu's campaign screen ("Mode2"): the frame that holds the map choice, the level grid
// and the missions, each built by its own builder, and the parts the menu's grid needs.
#pragma once

namespace ta {

class Engine;
class GameObject;
class LoadScenes;
class StartSceneGame;
class Transform;

class CampaignScreen {
public:
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game, LoadScenes& loader);
};

} // namespace ta
