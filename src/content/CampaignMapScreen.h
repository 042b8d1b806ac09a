// The campaign's first screen: a tile per map with its name and its levels; a tile opens the map's
// level grid.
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
