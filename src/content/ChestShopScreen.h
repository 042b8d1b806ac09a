// The chest shop, wherever it opens, built once for both: the three chests with their buy, video
// and free buttons, the opening panel with its four reward slots, the sounds, the shop's
// controller and the free chest's timer. The start menu shows it as a screen of its own; the
// campaign scene opens it over the result, with a way back to the result.
#pragma once

namespace ta {

class Engine;
class GameManagerLevels;
class GameObject;
class StartSceneGame;
class Transform;

class ChestShopScreen {
public:
    // The start menu's screen, hidden at its away place, with the free chest's timer.
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game);
    // Over the campaign result, hidden; becomes the level controller's `shop`.
    static void build(Engine& engine, Transform& root, GameManagerLevels& gm);
};

} // namespace ta
