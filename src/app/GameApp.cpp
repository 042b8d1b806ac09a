#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>

#include "app/CampaignSim.h"
#include "app/DeathmatchSim.h"
#include "app/WindowPlay.h"
#include "content/CampaignScene.h"
#include "content/DeathmatchScene.h"
#include "content/GameContent.h"
#include "content/LevelTable.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// A fresh folder under the system's temporary folder, so a simulation never touches saves.
std::filesystem::path freshTemporaryFolder() {
    std::random_device rd;
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / ("tankarena-sim-" + std::to_string(rd()));
        if (!std::filesystem::exists(p)) return p;
    }
}

// A window can open: an X or Wayland display, or a video driver chosen explicitly (offscreen).
bool displayAvailable() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(v);
        if (value && *value) return true;
    }
    return false;
}

// The start menu writes the default progress on a first run; a battle opened directly (play
// until the menu exists, sim always) does the same, so every reader finds real records.
void ensureProgressFile() {
    const ProgressFile file = ProgressFile::current();
    if (!file.exists()) file.write(DefaultProgress::record());
}

struct Storage {
    std::filesystem::path data, cache;
    std::unique_ptr<Preferences> prefs;
    bool temporary = false;
    ~Storage() {
        Preferences::setCurrent(nullptr);
        Log::closeFile();
        if (temporary) {
            std::error_code ec;
            std::filesystem::remove_all(data, ec);
        }
    }
};

// Empty message on success.
std::string prepareStorage(const LaunchOptions& o, bool simulation, Storage& s) {
    if (simulation && !o.dataDir) {
        s.data = freshTemporaryFolder();
        s.temporary = true;
    } else {
        s.data = DataFolder::resolve(o.dataDir);
    }
    s.cache = simulation && !o.dataDir ? s.data / "cache" : DataFolder::resolveCache(o.dataDir);
    if (std::string problem = DataFolder::prepare(s.data); !problem.empty()) return problem;
    Log::setLevel(o.logLevel);
    Log::openFile(s.data);
    s.prefs = std::make_unique<Preferences>(s.data);
    Preferences::setCurrent(s.prefs.get());
    return {};
}
} // namespace

int GameApp::run(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
    if (options.command == LaunchOptions::Command::Sim) return runSim(options, out, err);
    return runPlay(options, out, err);
}

int GameApp::runSim(const LaunchOptions& o, std::ostream& out, std::ostream& err) {
    Storage storage;
    if (std::string problem = prepareStorage(o, true, storage); !problem.empty()) {
        err << "tankarena: " << problem << "\n";
        return 1;
    }
    EngineConfig cfg;
    cfg.seed = o.seed;
    cfg.dataFolder = storage.data;
    cfg.cacheFolder = storage.cache;
    Engine engine(cfg);
    GameContent::registerAll(engine);
    if (!o.scene.empty()) {
        if (!engine.scenes().loadNow(o.scene)) {
            err << "tankarena: no scene named \"" << o.scene << "\"\n";
            return 2;
        }
        const auto start = std::chrono::steady_clock::now();
        engine.runFor(o.seconds, kHeadlessFrameTime);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out << "{\"event\":\"sim\",\"scene\":\"" << o.scene << "\",\"frames\":" << engine.time().frameCount
            << ",\"sim_seconds\":" << engine.time().unscaledTime << ",\"objects\":" << engine.objectCount()
            << ",\"wall_seconds\":" << wall << "}\n";
        return 0;
    }
    ensureProgressFile();
    if (o.mode == "campaign") return CampaignSim::run(engine, o, out);
    return DeathmatchSim::run(engine, o, out);
}

int GameApp::runPlay(const LaunchOptions& o, std::ostream& out, std::ostream& err) {
    if (!displayAvailable() && o.frames == 0) {
        const bool level = o.level > 0;
        out << "tankarena: no display found; a display is needed to play. Running a headless "
            << (level ? "campaign level" : "deathmatch") << " with the autopilot instead.\n";
        LaunchOptions sim = o;
        sim.command = LaunchOptions::Command::Sim;
        sim.mode = level ? "campaign" : "deathmatch";
        sim.autopilot = true;
        return runSim(sim, out, err);
    }
    Storage storage;
    if (std::string problem = prepareStorage(o, false, storage); !problem.empty()) {
        err << "tankarena: " << problem << "\n";
        return 1;
    }
    EngineConfig cfg;
    cfg.seed = o.seedGiven ? o.seed : static_cast<std::uint64_t>(std::random_device{}());
    cfg.dataFolder = storage.data;
    cfg.cacheFolder = storage.cache;
    Engine engine(cfg);
    GameContent::registerAll(engine);
    // The start menu is not in the game yet: play opens on the deathmatch, or on the level asked
    // for as its mission screen would set it up.
    GeneralScript::restoreInitialValues();
    ensureProgressFile();
    if (o.level > 0) {
        LevelTable::selectLevel(o.level - 1);
        engine.scenes().loadNow(CampaignScene::kName);
    } else {
        engine.scenes().loadNow(DeathmatchScene::kName);
    }
    return WindowPlay::run(engine, o, out, err);
}

} // namespace ta
