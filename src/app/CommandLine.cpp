#include "app/CommandLine.h"

#include <algorithm>

#include <CLI/CLI.hpp>

namespace ta {

namespace {
bool distinct(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}
} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    LaunchOptions& o = r.options;
    CLI::App app{"Tank Arena: a 3D tank battle game", "tankarena"};
    app.require_subcommand(0, 1);
    std::string dataDir;
    app.add_option("--seed", o.seed, "Seed of the random generator (default 1)");
    app.add_option("--data-dir", dataDir, "Folder for progress, preferences and the log");

    CLI::App* play = app.add_subcommand("play", "Open the game window and play (the default)");
    play->add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(320, 7680));
    play->add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(200, 4320));
    play->add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
    bool noVsync = false;
    play->add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
    play->add_option("--frames", o.frames, "Draw this many frames, then exit")->check(CLI::NonNegativeNumber);
    play->add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    play->add_option("--seed", o.seed, "Seed of the random generator");
    play->add_option("--data-dir", dataDir, "Folder for progress, preferences and the log");

    CLI::App* sim = app.add_subcommand("sim", "Run a battle headless at full speed, then exit");
    sim->add_option("--scene", o.scene, "A registered scene to run");
    sim->add_option("--seconds", o.seconds, "Simulated seconds to run the scene")->check(CLI::NonNegativeNumber);
    sim->add_option("--mode", o.mode, "Battle to play: deathmatch")->check(CLI::IsMember({"deathmatch"}));
    sim->add_flag("--autopilot", o.autopilot, "Drive the player's tank by the autopilot");
    sim->add_option("--tank", o.tank, "The player's tank type, 0 to 9")->check(CLI::Range(0, 9));
    sim->add_option("--max-seconds", o.maxSeconds, "End a battle that lasts longer (simulated seconds)")
        ->check(CLI::PositiveNumber);
    sim->add_option("--skills", o.skills, "Three skill ids for the skill slots, such as 0,2,11 (default: the automatic choice)")
        ->delimiter(',')
        ->expected(3)
        ->check(CLI::Range(0, 19));
    sim->add_option("--seed", o.seed, "Seed of the random generator");
    sim->add_option("--data-dir", dataDir, "Folder for progress, preferences and the log");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        r.exitCode = 0;
        r.output = app.help();
        return r;
    } catch (const CLI::ParseError& e) {
        r.exitCode = 2;
        r.output = std::string("tankarena: ") + e.what() + "\n\n" + app.help();
        return r;
    }
    o.vsync = !noVsync;
    o.seedGiven = app.count("--seed") + play->count("--seed") + sim->count("--seed") > 0;
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (sim->parsed()) {
        o.command = LaunchOptions::Command::Sim;
        if (!distinct(o.skills)) {
            r.exitCode = 2;
            r.output = "tankarena: --skills needs three different skill ids\n\n" + app.help();
            return r;
        }
        if (o.scene.empty() && o.mode.empty()) {
            r.exitCode = 2;
            r.output = "tankarena: sim needs --scene NAME or --mode deathmatch\n\n" + app.help();
        }
    } else {
        o.command = LaunchOptions::Command::Play;
    }
    return r;
}

} // namespace ta
