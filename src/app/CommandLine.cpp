#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include <CLI/CLI.hpp>

namespace ta {

namespace {

constexpr const char* kUsage =
    "Usage: tankarena [--seed N] [--data-dir DIR] [--log-level LEVEL] [play|sim|bake] [options]\n"
    "       tankarena --help lists the options.\n";

// Simulated seconds: about eleven days, far past any battle, and few enough frames to count.
constexpr double kMaxSimulatedSeconds = 1'000'000;

const std::map<std::string, Log::Level> kLogLevels = {{"trace", Log::Level::Trace}, {"debug", Log::Level::Debug},
                                                      {"info", Log::Level::Info},   {"warn", Log::Level::Warn},
                                                      {"error", Log::Level::Error}};

// Decimal digits only: no sign, no fraction, no wrap-around past 64 bits.
std::optional<std::uint64_t> seedValue(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

CLI::Validator seedCheck() {
    return CLI::Validator(
        [](std::string& text) {
            return seedValue(text) ? std::string()
                                   : text + " is not a whole number from 0 to " +
                                         std::to_string(std::numeric_limits<std::uint64_t>::max());
        },
        "SEED");
}

// A finite number of seconds, above 0 or from 0, up to kMaxSimulatedSeconds.
CLI::Validator secondsCheck(bool zeroAllowed) {
    return CLI::Validator(
        [zeroAllowed](std::string& text) {
            char* end = nullptr;
            const double s = std::strtod(text.c_str(), &end);
            const bool number = !text.empty() && end == text.c_str() + text.size() && std::isfinite(s);
            if (number && (zeroAllowed ? s >= 0 : s > 0) && s <= kMaxSimulatedSeconds) return std::string();
            return text + " is not a number of seconds " + (zeroAllowed ? "from 0" : "above 0") + " up to " +
                   std::to_string(static_cast<long>(kMaxSimulatedSeconds));
        },
        "SECONDS");
}

// Given before or after the command, as the player finds natural.
struct CommonOptions {
    std::string seed;
    std::string dataDir;
    std::string logLevel;
};

void addCommonOptions(CLI::App& app, CommonOptions& common) {
    app.add_option("--seed", common.seed, "Seed of the random generator (default 1)")->check(seedCheck());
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
    if (o.through != 0 && o.level == 0) return "--through goes with --mode campaign --level K";
    if (o.through != 0 && o.through < o.level) return "--through M needs M at least the --level";
    return {};
}

// play opens on the start menu; --mode or --level opens a battle directly (--level alone is a
// campaign level).
std::string playProblem(const LaunchOptions& o) {
    if (o.mode == "campaign" && o.level == 0) return "play --mode campaign needs --level K (1 to 70)";
    if (o.mode == "deathmatch" && o.level != 0) return "--level goes with --mode campaign";
    return {};
}

bool distinct(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

CommandLine::Result usageError(const std::string& message) {
    CommandLine::Result r;
    r.exitCode = 2;
    r.output = "tankarena: " + message + "\n" + kUsage;
    return r;
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    LaunchOptions& o = r.options;
    CLI::App app{"Tank Arena: a 3D tank battle game", "tankarena"};
    app.require_subcommand(0, 1);
    CommonOptions common;
    addCommonOptions(app, common);

    CLI::App* play = app.add_subcommand("play", "Open the game window and play (the default)");
    play->add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(320, 7680));
    play->add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(200, 4320));
    play->add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
    bool noVsync = false;
    play->add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
    play->add_option("--frames", o.frames, "Draw this many frames, then exit")->check(CLI::NonNegativeNumber);
    play->add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    addCommonOptions(*play, common);

    CLI::App* sim = app.add_subcommand("sim", "Run a battle headless at full speed, then exit");
    sim->add_option("--scene", o.scene, "A registered scene to run");
    sim->add_option("--seconds", o.seconds, "Simulated seconds to run the scene")->check(secondsCheck(true));
    sim->add_option("--mode", o.mode, "Battle to play: deathmatch or campaign")
        ->check(CLI::IsMember({"deathmatch", "campaign"}));
    sim->add_flag("--autopilot", o.autopilot, "Drive the player's tank by the autopilot");
    sim->add_option("--tank", o.tank, "The player's tank type, 0 to 9")->check(CLI::Range(0, 9));
    sim->add_option("--max-seconds", o.maxSeconds, "End a battle that lasts longer (simulated seconds)")
        ->check(secondsCheck(false));
    addCommonOptions(*sim, common);
    sim->add_option("--skills", o.skills, "Three skill ids for the skill slots, such as 0,2,11 (default: the automatic choice)")
        ->delimiter(',')
        ->expected(3)
        ->check(CLI::Range(0, 19));

    // --- campaign levels ---
    const auto levelRange = CLI::Range(kFirstShownLevel, kLastShownLevel);
    sim->add_option("--level", o.level, "Campaign level to play, 1 to 70 (with --mode campaign)")->check(levelRange);
    sim->add_option("--through", o.through, "Then play on level after level up to this one, 1 to 70")->check(levelRange);
    play->add_option("--level", o.level, "Open the window on this campaign level, 1 to 70")->check(levelRange);
    play->add_flag("--autopilot", o.autopilot, "Let the autopilot drive the player's tank, to watch a battle");

    // --- the start menu, battles opened directly, scripted play ---
    play->add_option("--mode", o.mode, "Open a battle directly instead of the start menu: deathmatch or campaign")
        ->check(CLI::IsMember({"deathmatch", "campaign"}));
    play->add_option("--script", o.script, "Play the steps of this file (taps, keys, screenshots) at the fixed frame time");

    // --- a test option: one arena for every round ---
    sim->add_option("--arena", o.arena, "Play every deathmatch round (or the HazardRange scene) on arena 1 to 7")
        ->check(CLI::Range(1, 7));
    play->add_option("--arena", o.arena, "Play every deathmatch round on arena 1 to 7")->check(CLI::Range(1, 7));

    CLI::App* bake = app.add_subcommand("bake", "Build the arenas' navigation meshes into FOLDER (the build does this)");
    bake->add_option("folder", o.bakeFolder, "The folder that receives them")->required();

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        r.exitCode = 0;
        r.output = app.help();
        return r;
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }
    o.vsync = !noVsync;
    o.seedGiven = !common.seed.empty();
    if (o.seedGiven) o.seed = *seedValue(common.seed);
    if (!common.dataDir.empty()) o.dataDir = common.dataDir;
    if (!common.logLevel.empty()) o.logLevel = kLogLevels.at(common.logLevel);
    if (bake->parsed()) {
        o.command = LaunchOptions::Command::Bake;
    } else if (sim->parsed()) {
        o.command = LaunchOptions::Command::Sim;
        if (!distinct(o.skills)) return usageError("--skills needs three different skill ids");
        if (o.scene.empty() && o.mode.empty()) return usageError("sim needs --scene NAME or --mode deathmatch|campaign");
        if (std::string problem = campaignProblem(o); !problem.empty()) return usageError(problem);
        if (o.arena != 0 && o.mode == "campaign") return usageError("--arena goes with --mode deathmatch or --scene");
    } else {
        o.command = LaunchOptions::Command::Play;
        if (std::string problem = playProblem(o); !problem.empty()) return usageError(problem);
        if (o.arena != 0 && o.mode != "deathmatch") return usageError("--arena goes with --mode deathmatch");
    }
    return r;
}

} // namespace ta
