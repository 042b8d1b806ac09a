// The start menu's home screen: the title, the deathmatch button with its attention pulse, the
// campaign button, the row of shops and the inventory, the settings and quit; and the bar of card
// and coin counters ("General") that shows over the home screen and the shops.
#pragma once

namespace ta {

class Engine;
class GameObject;
class StartSceneGame;
class Transform;

class HomeScreen {
public:
    static GameObject* build(Engine& engine, Transform& canvas, StartSceneGame& game);
    // Each counter is a panel whose first child is the number's text: cards first, then coins.
    static GameObject* counterBar(Engine& engine, Transform& canvas);
};

} // namespace ta
