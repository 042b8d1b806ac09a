// The campaign's level screen: the map's backdrop and name, the masked strip of level pages the
// menu fills (one page of ten buttons a map), which a swipe or the page arrows turn; and the
// templates of a page and of a level button with the pictures the grid puts on them.
#pragma once

namespace ta {

class Engine;
class GameObject;
class StartSceneGame;
class Transform;

class LevelsScreen {
public:
    // Built hidden at its away place.
    static GameObject* build(Engine& engine, Transform& campaign, StartSceneGame& game);
    // The page and button templates and the maps' backdrops and tiles, for the menu's grid.
    static void gridParts(Engine& engine, StartSceneGame& game);
};

} // namespace ta
