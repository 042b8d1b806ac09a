// The campaign's first screen: the map carousel, a pane per map with its picture, name and levels,
// swiped or moved by the keys; a tap on a pane opens that map's level grid.
#pragma once

namespace ta {

class Engine;
class GameObject;
class StartSceneGame;
class Transform;

class CampaignMapScreen {
public:
    static GameObject* build(Engine& engine, Transform& campaign, StartSceneGame& game);
};

} // namespace ta
