// The start menu's inventory screen, where pieces turn into upgrades: two tabs, the tank page's
// grid, the skill page's strip of two grids, the entry templates and the two info panels.
#pragma once

namespace ta {

class Engine;
class GameObject;
class StartSceneGame;
class Transform;

class InventoryScreen {
public:
    // Built hidden at its away place.
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game);
};

} // namespace ta
