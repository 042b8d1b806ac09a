// The chest shop panel of the campaign scene, opened over the result by its video reward: the
// three chests and the opening panel of a free chest, with the shop's controller.
#pragma once

namespace ta {

class Engine;
class GameManagerLevels;
class Transform;

class ChestShopPanel {
public:
    // Built hidden; becomes the controller's `shop`.
    static void build(Engine& engine, Transform& root, GameManagerLevels& gm);
};

} // namespace ta
