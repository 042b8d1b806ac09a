/*
 * Turns the arguments into LaunchOptions, or into an exit code and a text to print. CLI11 writes
 * most values straight into the options while validators check each one alone. Values that need
 * converting wait in local strings until parsing is over. After that the command is settled and
 * the rules that span several options are checked, where an empty string means no problem and the
 * first problem found becomes the usage error.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/EconomyRun.h"
#include "content/ArenaCatalog.h"
#include "content/CampaignScene.h"
#include "content/DeathmatchScene.h"
#include "content/HazardRangeScene.h"
#include "content/StartScene.h"
#include "content/TestRangeScene.h"
#include "platform/CivilTime.h"

namespace ta {

namespace {

constexpr const char* kHelpPointer = "; tankarena --help lists the commands and options";

constexpr const char* kExitCodes =
    "Exit codes: 0 done; 1 the data folder, the window, a screenshot or the bake failed; "
    "2 a usage error or a wrong script; 3 a sim battle ran past --max-seconds.";

// The scenes `sim --scene` runs on their own. The campaign's scene needs a level chosen first,
// which only `sim --mode campaign --level K` does.
const std::vector<std::string> kRunnableScenes = {TestRangeScene::kName, StartScene::kName, DeathmatchScene::kName,
                                                  HazardRangeScene::kName};

// Joins the names with commas and puts "or" before the last: A, B, C or D. Used by both the
// option's help and its error message, so the two follow the same list.
std::string sceneList() {
    std::string list;
    for (size_t i = 0; i < kRunnableScenes.size(); ++i)
        list += (i == 0 ? "" : i + 1 == kRunnableScenes.size() ? " or " : ", ") + kRunnableScenes[i];
    return list;
}

// A CLI11 validator accepts by returning an empty string; other text is the error. The campaign's
// scene gets its own message, since the name exists but cannot be run this way.
CLI::Validator sceneCheck() {
    return CLI::Validator(
        [](std::string& name) -> std::string {
            if (std::find(kRunnableScenes.begin(), kRunnableScenes.end(), name) != kRunnableScenes.end()) return {};
            if (name == CampaignScene::kName) return name + " needs a level: run sim --mode campaign --level K";
            return "no scene named \"" + name + "\" (" + sceneList() + ")";
        },
        "SCENE");
}

// The position in this list is the arena's index, which arenaNumber relies on to turn a name into
// a number.
std::vector<std::string> arenaNames() {
    std::vector<std::string> names;
    for (int a = 0; a < ArenaCatalog::kArenas; ++a) names.push_back(ArenaCatalog::theme(a).name);
    return names;
}

// An arena's number, 1 to 7, from its number or its name (already checked).
int arenaNumber(const std::string& given) {
    // Names are tried first, so the third name gives 3. Other text goes to stoi, which throws on
    // text that is no number, so the arena check must have passed before.
    const auto names = arenaNames();
    const auto named = std::find(names.begin(), names.end(), given);
    if (named != names.end()) return static_cast<int>(named - names.begin()) + 1;
    return std::stoi(given);
}

// A whole number from lo to hi, digits only: no sign, no spaces, no fraction.
CLI::Validator wholeNumberCheck(long long lo, long long hi, const std::string& note = {}) {
    return CLI::Validator(
        [lo, hi, note](std::string& text) -> std::string {
            long long value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // from_chars reads a minus sign for a signed type, so "-0" would pass a range from 0
            // without the test of the first character. "12x" fails because reading stops before
            // the end, "+5" because a plus sign is not read, and a number too big for 64 bits sets
            // the error.
            const bool digits = !text.empty() && text[0] != '-' && error == std::errc() && stop == end;
            if (digits && value >= lo && value <= hi) return {};
            return text + " is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + note;
        },
        "N");
}

// Simulated seconds: about eleven days, far past any battle, and few enough frames to count.
constexpr double kMaxSimulatedSeconds = 1'000'000;

// The option's check and the later lookup with at() share this map, so a name that passed the
// check is found.
const std::map<std::string, Log::Level> kLogLevels = {{"trace", Log::Level::Trace}, {"debug", Log::Level::Debug},
                                                      {"info", Log::Level::Info},   {"warn", Log::Level::Warn},
                                                      {"error", Log::Level::Error}};

// Decimal digits only: no sign, no fraction, no wrap-around past 64 bits.
std::optional<std::uint64_t> seedValue(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text past the largest value, such as 18446744073709551616, sets the error instead of
    // wrapping to 0. Empty text and trailing characters are refused too.
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Uses the same seedValue that later converts the text, so whatever passes here has a value there.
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
            // strtod skips leading spaces; a value given as " 5" is a slip, not a number.
            const bool number = !text.empty() && !std::isspace(static_cast<unsigned char>(text[0])) &&
                                end == text.c_str() + text.size() && std::isfinite(s);
            // strtod also reads "inf" and "nan", which the finite test above turns away, and "5s"
            // fails because it is not read to its end. A plain 0 passes for --seconds but not for
            // --max-seconds.
            if (number && (zeroAllowed ? s >= 0 : s > 0) && s <= kMaxSimulatedSeconds) return std::string();
            return text + " is not a number of seconds " + (zeroAllowed ? "from 0" : "above 0") + " up to " +
                   std::to_string(static_cast<long>(kMaxSimulatedSeconds));
        },
        "SECONDS");
}

// Given before or after the command, as the player finds natural.
struct CommonOptions {
    // All three stay text until parsing is over, and empty means not given, which leaves the
    // defaults in LaunchOptions alone.
    std::string seed;
    std::string dataDir;
    std::string logLevel;
};

// Called for the app and for its commands with the same strings, so a value lands in one place on
// whichever side of the command it stands.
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
    // The validators refuse 0 for the level, the last level and the tries, so 0 here means the
    // option was not given. With --level 5 --through 3 the fourth test stops the run, while
    // --through 5 is accepted and plays one level.
    if (o.mode == "campaign" && o.level == 0) return "sim --mode campaign needs --level K (1 to 70)";
    if (o.mode != "campaign" && o.level != 0) return "--level goes with --mode campaign";
    if (o.through != 0 && o.level == 0) return "--through goes with --mode campaign --level K";
    if (o.through != 0 && o.through < o.level) return "--through M needs M at least the --level";
    if (o.economy && o.level == 0) return "--economy goes with --mode campaign --level K";
    if (o.tries != 0 && !o.economy) return "--tries goes with --economy";
    return {};
}

// play opens on the start menu; --mode or --level opens a battle directly (--level alone is a
// campaign level).
std::string playProblem(const LaunchOptions& o) {
    // An empty mode with a level passes both tests, which is how --level alone opens a campaign
    // level.
    if (o.mode == "campaign" && o.level == 0) return "play --mode campaign needs --level K (1 to 70)";
    if (o.mode == "deathmatch" && o.level != 0) return "--level goes with --mode campaign";
    return {};
}

// Takes a copy because sorting changes the order, and the order of the ids given has to survive in
// the options. Equal ids end up side by side, so 2,0,2 becomes 0,2,2 and fails. An empty list
// passes, so leaving out --skills is fine.
bool distinct(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

// The chest shop's clock is set only on a folder of its own, never on a player's saves.
std::string shopProblem(const LaunchOptions& o) {
    CivilTime now;
    // Without --now there is nothing to check. The parsed time is used only to see whether the
    // text is valid; the text itself stays in the options.
    if (o.shopNow.empty()) return {};
    if (!o.dataDir) return "shop open --now goes with --data-dir DIR";
    if (!CivilTime::parse(o.shopNow, now)) return "--now " + o.shopNow + " is not a time YYYY-MM-DDTHH:MM:SS";
    return {};
}

// Starts from a fresh result, so options already read are not passed on with an error.
CommandLine::Result usageError(const std::string& message) {
    CommandLine::Result r;
    r.exitCode = 2;
    r.output = "tankarena: " + message + kHelpPointer + "\n";
    return r;
}

// What CLI11 could not place, in the order given.
std::string unexpected(const std::vector<std::string>& extras, bool commandGiven) {
    // A first word without a leading dash is taken for a mistyped command: "simm" gives unknown
    // command, while "--foo" falls through to the list below.
    if (!commandGiven && !extras.empty() && extras[0].rfind('-', 0) != 0)
        return "unknown command \"" + extras[0] + "\" (play, sim or bake)";
    std::string list;
    for (const std::string& e : extras) list += " " + e;
    return "not expected:" + list;
}

// `tankarena sim --help` shows the options of sim, not only the list of commands.
std::string helpOf(const CLI::App& app) {
    // The filter that accepts everything lists the commands whether used or not, and parsed() then
    // picks the one on the command line. With none, the app's own help is shown.
    for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
        if (sub->parsed()) return sub->help();
    return app.help();
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    LaunchOptions& o = r.options;
    CLI::App app{"Tank Arena: a 3D tank battle game", "tankarena"};
    // At most one command, and none at all is allowed because that means play.
    app.require_subcommand(0, 1);
    app.footer(kExitCodes);
    // Unexpected arguments are gathered and listed in their order (CLI11 would list them reversed).
    app.allow_extras();
    // CLI11 keeps references to the variables its options are bound to, so this one, like noVsync
    // and arena below, must live until parse has returned.
    CommonOptions common;
    addCommonOptions(app, common);

    // A command copies the app's settings at the moment it is added. The footer and the acceptance
    // of extra arguments therefore have to be set above, or sim --help would lack the exit codes
    // and a stray argument would throw during parsing.
    CLI::App* play = app.add_subcommand("play", "Open the game window and play (the default)");
    play->add_option("--width", o.width, "Window width in pixels (default 1280)")->check(wholeNumberCheck(320, 7680));
    play->add_option("--height", o.height, "Window height in pixels (default 720)")->check(wholeNumberCheck(200, 4320));
    play->add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
    // The flag says the opposite of the option it sets, so it is kept apart and inverted after
    // parsing.
    bool noVsync = false;
    play->add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
    play->add_option("--frames", o.frames, "Draw this many frames, then exit")
        ->check(wholeNumberCheck(0, LaunchOptions::kMaxFrames, " (a year at 60 frames a second)"));
    play->add_option("--screenshot", o.screenshot, "Write the last frame to this PNG file");
    addCommonOptions(*play, common);

    CLI::App* sim = app.add_subcommand("sim", "Run a battle headless at full speed, then exit");
    sim->add_option("--scene", o.scene, "A scene to run on its own: " + sceneList())->check(sceneCheck());
    sim->add_option("--seconds", o.seconds, "Simulated seconds to run the scene (default 10)")->check(secondsCheck(true));
    sim->add_option("--mode", o.mode, "Battle to play: deathmatch or campaign")
        ->check(CLI::IsMember({"deathmatch", "campaign"}));
    sim->add_flag("--autopilot", o.autopilot, "Drive the player's tank by the autopilot");
    sim->add_option("--tank", o.tank, "The player's tank type, 0 to 9")->check(wholeNumberCheck(0, 9));
    sim->add_option("--max-seconds", o.maxSeconds, "End a battle that lasts longer, in simulated seconds (default 900)")
        ->check(secondsCheck(false));
    addCommonOptions(*sim, common);
    // One argument such as 0,2,11 is split at the commas into three values, and the range check
    // looks at each. Two values fail the expected count; repeated ids are caught only after
    // parsing, by distinct().
    sim->add_option("--skills", o.skills, "Three skill ids for the skill slots, such as 0,2,11 (default: the automatic choice)")
        ->delimiter(',')
        ->expected(3)
        ->check(wholeNumberCheck(0, 19));

    // --- campaign levels ---
    const auto levelRange = wholeNumberCheck(kFirstShownLevel, kLastShownLevel);
    sim->add_option("--level", o.level, "Campaign level to play, 1 to 70 (with --mode campaign)")->check(levelRange);
    sim->add_option("--through", o.through, "Then play on level after level up to this one, 1 to 70")->check(levelRange);
    play->add_option("--level", o.level, "Open the window on this campaign level, 1 to 70")->check(levelRange);
    sim->add_flag("--economy", o.economy,
                  "Spend each try's coins, cards and pieces in the start menu and play a lost level again");
    sim->add_option("--tries", o.tries, "With --economy: tries per level before the run stops (default 6)")
        ->check(wholeNumberCheck(1, EconomyRun::kMostTries));
    play->add_flag("--autopilot", o.autopilot, "Let the autopilot drive the player's tank, to watch a battle");

    // --- the start menu, battles opened directly, scripted play ---
    play->add_option("--mode", o.mode, "Open a battle directly instead of the start menu: deathmatch or campaign")
        ->check(CLI::IsMember({"deathmatch", "campaign"}));
    play->add_option("--script", o.script, "Play the steps of this file (taps, keys, screenshots) at the fixed frame time");

    // --- a test option: one arena for every round, by number (1 to 7) or name ---
    std::string arena;
    // Passes when either side accepts the text. It stays text until after parsing because it may
    // be a name.
    const CLI::Validator arenaCheck = wholeNumberCheck(1, ArenaCatalog::kArenas) | CLI::IsMember(arenaNames());
    sim->add_option("--arena", arena, "Play every deathmatch round (or the HazardRange scene) on this arena: 1 to 7 or its name")
        ->check(arenaCheck);
    play->add_option("--arena", arena, "Play every deathmatch round on this arena: 1 to 7 or its name")->check(arenaCheck);

    CLI::App* bake = app.add_subcommand("bake", "Build the arenas' navigation meshes into FOLDER (the build does this)");
    bake->add_option("folder", o.bakeFolder, "The folder that receives them")->required();
    addCommonOptions(*bake, common);

    // --- the chest shop ---
    CLI::App* shop = app.add_subcommand("shop", "Use the start menu's shops headless, then exit");
    // Exactly one action must follow, so a bare shop ends as a usage error.
    shop->require_subcommand(1, 1);
    addCommonOptions(*shop, common);
    CLI::App* shopOpen = shop->add_subcommand("open", "Open one chest and print what it gave as a JSON line");
    shopOpen->add_option("chest", o.shopChest, "bronze, silver, gold, or free (the silver chest's daily opening)")
        ->required()
        ->check(CLI::IsMember({"bronze", "silver", "gold", "free"}));
    shopOpen->add_option("--now", o.shopNow, "The wall clock's local time, YYYY-MM-DDTHH:MM:SS (only with --data-dir)");
    addCommonOptions(*shopOpen, common);
    CLI::App* shopCards = shop->add_subcommand("cards", "Buy card pack N (0 to 5) and print the balances as a JSON line");
    CLI::App* shopCoins = shop->add_subcommand("coins", "Buy coin pack N (0 to 5) with cards and print the balances");
    // Both commands write the same pack number; which of them was used is recorded in shopPacks
    // after parsing.
    for (CLI::App* packs : {shopCards, shopCoins}) {
        packs->add_option("pack", o.shopPack, "The pack, 0 to 5")->required();
        addCommonOptions(*packs, common);
    }

    // --- the inventory ---
    CLI::App* inventory = app.add_subcommand("inventory", "Use the start menu's inventory headless, then exit");
    inventory->require_subcommand(1, 1);
    addCommonOptions(*inventory, common);
    addCommonOptions(*inventory->add_subcommand("list", "Print every tank and skill record as a JSON line"), common);
    for (const char* action : {"upgrade", "open"}) {
        // The comparison goes through std::string because comparing two char pointers would
        // compare addresses, not text.
        CLI::App* a = inventory->add_subcommand(action, std::string(action) == "open"
                                                            ? "Open a tank or skill not owned with 5 pieces"
                                                            : "Upgrade an owned tank or skill with 5 pieces");
        a->add_option("kind", o.inventoryKind, "tank or skill")->required()->check(CLI::IsMember({"tank", "skill"}));
        a->add_option("id", o.inventoryId, "Its id")->required();
        addCommonOptions(*a, common);
    }

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // Help arrives as an exception derived from ParseError, so it has to be caught first; the
    // other way round it would end as a usage error with code 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        r.exitCode = 0;
        r.output = helpOf(app);
        return r;
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }
    // Passing true also collects what the commands themselves left over, not only what the app
    // did.
    if (const auto extras = app.remaining(true); !extras.empty())
        return usageError(unexpected(extras, play->parsed() || sim->parsed() || bake->parsed()));
    if (!arena.empty()) o.arena = arenaNumber(arena);
    o.vsync = !noVsync;
    o.seedGiven = !common.seed.empty();
    // Can be dereferenced because seedCheck has already accepted the same text with the same
    // function.
    if (o.seedGiven) o.seed = *seedValue(common.seed);
    if (!common.dataDir.empty()) o.dataDir = common.dataDir;
    if (!common.logLevel.empty()) o.logLevel = kLogLevels.at(common.logLevel);
    // Since at most one command can be given, the order of these branches does not matter. The
    // last one serves both an explicit play and no command at all.
    if (bake->parsed()) {
        o.command = LaunchOptions::Command::Bake;
    } else if (shop->parsed()) {
        o.command = LaunchOptions::Command::Shop;
        if (shopCards->parsed() || shopCoins->parsed()) o.shopPacks = shopCards->parsed() ? "cards" : "coins";
        if (std::string problem = shopProblem(o); !problem.empty()) return usageError(problem);
    } else if (inventory->parsed()) {
        o.command = LaunchOptions::Command::Inventory;
        // get_subcommand throws for a name that was never added, so these three words must match
        // the ones registered above.
        for (const char* action : {"list", "upgrade", "open"})
            if (inventory->get_subcommand(action)->parsed()) o.inventoryAction = action;
    } else if (sim->parsed()) {
        o.command = LaunchOptions::Command::Sim;
        if (!distinct(o.skills)) return usageError("--skills needs three different skill ids");
        if (o.scene.empty() && o.mode.empty()) return usageError("sim needs --scene NAME or --mode deathmatch|campaign");
        // Comes before the test for scene and mode together, so a scene with --mode campaign but
        // no level is told about the missing level first.
        if (std::string problem = campaignProblem(o); !problem.empty()) return usageError(problem);
        // For example --level 7 --economy becomes levels 7 to 7. It has to follow campaignProblem,
        // which reads 0 as not given.
        if (o.economy && o.through == 0) o.through = o.level;  // one level, with its tries
        if (!o.scene.empty() && !o.mode.empty()) return usageError("sim takes --scene NAME or --mode, not both");
        if (o.arena != 0 && o.mode == "campaign") return usageError("--arena goes with --mode deathmatch or --scene");
    } else {
        o.command = LaunchOptions::Command::Play;
        if (std::string problem = playProblem(o); !problem.empty()) return usageError(problem);
        // The mode must be named: play --arena 3 alone would open the start menu and is refused.
        if (o.arena != 0 && o.mode != "deathmatch") return usageError("--arena goes with --mode deathmatch");
    }
    // The exit code is still -1 here, which tells the caller to go on with the options.
    return r;
}

} // namespace ta
