// The loading screens the menu shows while a battle's scene loads, one for the deathmatch and one
// for the campaign: the battle's name, a progress bar and its percentage.
#pragma once

namespace ta {

class Engine;
class LoadScenes;
class Transform;

class LoadingScreen {
public:
    // Both built hidden on a canvas of their own, over the menu; they become the loader's.
    static void build(Engine& engine, Transform& root, LoadScenes& loader);
};

} // namespace ta
