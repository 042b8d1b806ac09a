// The chest shop, wherever it opens: the choice of chests, the opening panel of a free chest and
// the shop's controller over them. The start menu shows it as a screen of its own, whose chests
// are still to come; the campaign scene opens it over the result through the result's video
// reward, with the three chests and a way back to the result.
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
