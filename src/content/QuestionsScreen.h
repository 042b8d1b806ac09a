// The start menu's two questions over a dimmed menu, each with its answers: whether to reset all
// progress (saying what is lost) and whether to quit. The keys' focus starts on the safe answer.
#pragma once

namespace ta {

class Engine;
class StartSceneGame;
class Transform;

class QuestionsScreen {
public:
    // Both built hidden; they become the menu's `confirmReset` and `confirmQuit`.
    static void build(Engine& engine, Transform& canvas, StartSceneGame& game);
};

} // namespace ta
