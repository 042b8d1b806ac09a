// What the command line asked for.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace ta {

struct LaunchOptions {
    // Frame counts (--frames, a script's frame numbers and holds) stop at a year at 60 frames a
    // second: far past any run, and well inside an int.
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kMaxFrames = kFramesPerSecond * 60 * 60 * 24 * 365;

    enum class Command { Play, Sim, Bake, Help, Shop, Inventory };
    Command command = Command::Play;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    Log::Level logLevel = Log::Level::Debug;

    // play
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int frames = 0;                 // 0: until the window closes
    std::string screenshot;

    // sim
    std::string scene;
    static constexpr double kDefaultSceneSeconds = 10.0;
    double seconds = kDefaultSceneSeconds;
    std::string mode;               // "deathmatch" or "campaign"
    bool autopilot = false;
    int tank = -1;
    double maxSeconds = 900.0;

    // campaign (sim and play): the level as shown, 1 to 70; 0 = none asked for
    int level = 0;
    // sim: play on level after level up to this one (shown number); 0 = the one level only
    int through = 0;
    std::vector<int> skills;        // three skill ids for the slots; empty: the automatic choice
    // sim campaign: spend each try's earnings in the start menu and play a lost level again,
    // up to `tries` times (0: the run's default)
    bool economy = false;
    int tries = 0;

    // sim and play: every deathmatch round (or the hazard range) on arena 1 to 7; 0 = the battle's choice
    int arena = 0;

    // bake: the folder that receives the arenas' navigation meshes
    std::filesystem::path bakeFolder;

    // play: a script of taps, keys and screenshots run at the fixed frame time (PlayScript)
    std::string script;

    // shop open: "bronze", "silver", "gold" or "free"; the wall clock's local time (YYYY-MM-DDTHH:MM:SS)
    std::string shopChest;
    std::string shopNow;
    // shop cards|coins: which shop ("cards" or "coins") and the pack bought
    std::string shopPacks;
    int shopPack = -1;
    // inventory: "list", "upgrade" or "open"; of a "tank" or a "skill"; its id
    std::string inventoryAction, inventoryKind;
    int inventoryId = -1;
};

} // namespace ta
