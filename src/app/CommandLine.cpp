#include "app/CommandLine.h"

#include <map>

#include <CLI/CLI.hpp>

namespace ta {

namespace {

const std::map<std::string, Log::Level> kLogLevels = {{"trace", Log::Level::Trace}, {"debug", Log::Level::Debug},
                                                      {"info", Log::Level::Info},   {"warn", Log::Level::Warn},
                                                      {"error", Log::Level::Error}};

// Given before or after the command, as the player finds natural.
struct CommonOptions {
    std::string dataDir;
    std::string logLevel;
};

void addCommonOptions(CLI::App& app, LaunchOptions& o, CommonOptions& common) {
    app.add_option("--seed", o.seed, "Seed of the random generator (default 1)");
    app.add_option("--data-dir", common.dataDir, "Folder for progress, preferences and the log");
    app.add_option("--log-level", common.logLevel, "Lowest level in the log file: trace, debug (default), info, warn, error")
        ->check(CLI::IsMember(kLogLevels));
}

constexpr int kFirstShownLevel = 1;
constexpr int kLastShownLevel = 70;

// A campaign run names its level, and only a campaign run does.
std::string campaignProblem(const LaunchOptions& o) {
    if (o.mode == "campaign" && o.level == 0) return "sim --mode campaign needs --level K (1 to 70)";
    if (o.mode != "campaign" && o.level != 0) return "--level goes with --mode campaign";
    return {};
}
} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    LaunchOptions& o = r.options;
    CLI::App app{"Tank Arena: a 3D tank battle game", "tankarena"};
    app.require_subcommand(0, 1);
    CommonOptions common;
    addCommonOptions(app, o, common);

    CLI::App* play = app.add_subcommand("play", "Open the game window and play (the default)");
    play->add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(320, 7680));
    play->add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(200, 4320));
    play->add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
    bool noVsync = false;
    play->add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
    play->add_option("--frames", o.frames, "Draw this many frames, then exit")->check(CLI::NonNegativeNumber);
    play->add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    addCommonOptions(*play, o, common);

    CLI::App* sim = app.add_subcommand("sim", "Run a battle headless at full speed, then exit");
    sim->add_option("--scene", o.scene, "A registered scene to run");
    sim->add_option("--seconds", o.seconds, "Simulated seconds to run the scene")->check(CLI::NonNegativeNumber);
    sim->add_option("--mode", o.mode, "Battle to play: deathmatch or campaign")
        ->check(CLI::IsMember({"deathmatch", "campaign"}));
    sim->add_flag("--autopilot", o.autopilot, "Drive the player's tank by the autopilot");
    sim->add_option("--tank", o.tank, "The player's tank type, 0 to 9")->check(CLI::Range(0, 9));
    sim->add_option("--max-seconds", o.maxSeconds, "End a battle that lasts longer (simulated seconds)")
        ->check(CLI::PositiveNumber);
    addCommonOptions(*sim, o, common);

    // --- campaign levels ---
    const auto levelRange = CLI::Range(kFirstShownLevel, kLastShownLevel);
    sim->add_option("--level", o.level, "Campaign level to play, 1 to 70 (with --mode campaign)")->check(levelRange);
    play->add_option("--level", o.level, "Open the window on this campaign level, 1 to 70")->check(levelRange);
    play->add_flag("--autopilot", o.autopilot, "Let the autopilot drive the player's tank, to watch a battle");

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
    if (!common.dataDir.empty()) o.dataDir = common.dataDir;
    if (!common.logLevel.empty()) o.logLevel = kLogLevels.at(common.logLevel);
    if (sim->parsed()) {
        o.command = LaunchOptions::Command::Sim;
        if (o.scene.empty() && o.mode.empty()) {
            r.exitCode = 2;
            r.output = "tankarena: sim needs --scene NAME or --mode deathmatch|campaign\n\n" + app.help();
        } else if (std::string problem = campaignProblem(o); !problem.empty()) {
            r.exitCode = 2;
            r.output = "tankarena: " + problem + "\n\n" + app.help();
        }
    } else {
        o.command = LaunchOptions::Command::Play;
    }
    return r;
}

} // namespace ta
