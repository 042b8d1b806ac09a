// Registers the game's scenes and templates with an engine.
#pragma once

namespace ta {

class Engine;

class GameContent {
public:
    static void registerAll(Engine& engine);
};

} // namespace ta
