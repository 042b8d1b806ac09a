#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

#include "app/CampaignRun.h"
#include "app/CampaignSim.h"
#include "app/DeathmatchSim.h"
#include "app/DemoResultFields.h"
#include "app/HazardResultFields.h"
#include "app/NavMeshBake.h"
#include "app/PlayScript.h"
#include "app/InventoryCommand.h"
#include "app/ShopCommand.h"
#include "app/WindowPlay.h"
#include "content/CampaignScene.h"
#include "content/ArenaCatalog.h"
#include "content/DeathmatchScene.h"
#include "content/GameContent.h"
#include "content/HazardRangeScene.h"
#include "content/TestRangeScene.h"
#include "content/LevelTable.h"
#include "content/StartScene.h"
#include "menu/SoundChoice.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/nav/NavMeshCache.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/ResultCommit.h"

namespace ta {

namespace {
constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// A window can open: an X or Wayland display, or a video driver chosen explicitly (offscreen).
bool displayAvailable() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(v);
        if (value && *value) return true;
    }
    return false;
}

// The start menu writes the default progress on a first run; a battle opened directly (play
// --level or --mode, sim always) does the same, so every reader finds real records.
void ensureProgressFile() {
    const ProgressFile file = ProgressFile::current();
    if (!file.exists()) (void)file.write(DefaultProgress::record());  // logged; readers complete from the defaults
}

struct Storage {
    std::filesystem::path data, cache;
    // Released after the folder is gone: no other run can take a half-removed folder for its own.
    std::unique_ptr<DataFolderLock> lock;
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

// A save file that is there but cannot be read would be replaced by the first save: the player
// is told before anything is written. A link or a pipe in a file's place (the saves, the cached
// navigation meshes) is not followed or waited on, and stops the start the same way.
std::string unreadableSave(const std::filesystem::path& folder, const std::filesystem::path& cache) {
    for (const char* name : {ProgressFile::kFileName, Preferences::kFileName}) {
        const std::filesystem::path path = folder / name;
        if (std::string why = AtomicFile::readProblem(path); !why.empty())
            return "cannot read " + path.string() + " (" + why +
                   "); it is left as it is. Make it readable or move it away, then start again";
    }
    if (std::string unusable = NavMeshCache::unusableFileIn(cache); !unusable.empty())
        return "cannot use the cached " + unusable + "; move it away, then start again";
    return {};
}

// Empty message on success. A simulation without --data-dir gets a fresh temporary folder, so it
// never touches saves.
std::string prepareStorage(const LaunchOptions& o, bool simulation, Storage& s) {
    std::string problem;
    if (simulation && !o.dataDir) {
        s.data = DataFolder::createTemporary(problem);
        if (s.data.empty()) return problem;
        s.temporary = true;
    } else {
        s.data = DataFolder::resolve(o.dataDir);
    }
    s.cache = s.temporary ? s.data / "cache" : DataFolder::resolveCache(o.dataDir);
    if (problem = DataFolder::prepare(s.data); !problem.empty()) return problem;
    s.lock = DataFolderLock::take(s.data, problem);
    if (!s.lock) return problem;
    if (s.temporary) DataFolder::markTemporary(s.data);
    Log::setLevel(o.logLevel);
    if (problem = Log::openFile(s.data); !problem.empty()) return problem;
    // Only now, with the folder to itself, is every temporary file in it a leftover.
    AtomicFile::removeLeftovers(s.data);
    DataFolder::removeAbandonedTemporaries(o.dataDir);
    if (problem = unreadableSave(s.data, s.cache); !problem.empty()) return problem;
    s.prefs = std::make_unique<Preferences>(s.data);
    Preferences::setCurrent(s.prefs.get());
    // A result the last run was storing when it stopped is finished before anything reads it.
    (void)ResultCommit::finishPending(ProgressFile(s.data), *s.prefs);  // one it cannot finish waits, logged
    return {};
}
} // namespace

int GameApp::run(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
    if (options.command == LaunchOptions::Command::Bake) return NavMeshBake::run(options.bakeFolder, out, err);
    if (options.command == LaunchOptions::Command::Sim) return runSim(options, out, err);
    if (options.command == LaunchOptions::Command::Shop) return runShop(options, out, err);
    if (options.command == LaunchOptions::Command::Inventory) return runShop(options, out, err);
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
    cfg.unseen = true;
    cfg.dataFolder = storage.data;
    cfg.cacheFolder = storage.cache;
    cfg.bakedFolder = NavMeshBake::shippedFolder();
    Engine engine(cfg);
    GameContent::registerAll(engine);
    if (!o.scene.empty()) {
        HazardResultFields::prepare(o);
        if (!engine.scenes().loadNow(o.scene)) {
            err << "tankarena: no scene named \"" << o.scene << "\"\n";
            return 2;
        }
        const auto start = std::chrono::steady_clock::now();
        // The start scene is watched frame by frame for its demo battle's fields.
        const bool startScene = o.scene == StartScene::kName;
        DemoResultFields demo;
        if (startScene) demo.runFor(engine, o.seconds, kHeadlessFrameTime);
        else engine.runFor(o.seconds, kHeadlessFrameTime);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out << "{\"event\":\"sim\",\"scene\":\"" << o.scene << "\",\"frames\":" << engine.time().frameCount
            << ",\"sim_seconds\":" << engine.time().unscaledTime << ",\"objects\":" << engine.objectCount()
            << (o.scene == HazardRangeScene::kName ? HazardResultFields::maxObjects() : "")
            << (o.scene == TestRangeScene::kName ? TestRangeScene::resultFields(engine) : "")
            << (startScene ? demo.json() : "")
            << ",\"wall_seconds\":" << wall << "}\n";
        return 0;
    }
    ensureProgressFile();
    if (o.mode == "campaign") return o.through ? CampaignRun::run(engine, o, out) : CampaignSim::run(engine, o, out);
    return DeathmatchSim::run(engine, o, out);
}

// The start menu's own shops and inventory, headless, on the data folder asked for (the player's by default).
int GameApp::runShop(const LaunchOptions& o, std::ostream& out, std::ostream& err) {
    Storage storage;
    if (std::string problem = prepareStorage(o, false, storage); !problem.empty()) {
        err << "tankarena: " << problem << "\n";
        return 1;
    }
    EngineConfig cfg;
    cfg.seed = o.seedGiven ? o.seed : static_cast<std::uint64_t>(std::random_device{}());
    cfg.unseen = true;
    cfg.dataFolder = storage.data;
    cfg.cacheFolder = storage.cache;
    Engine engine(cfg);
    GameContent::registerAll(engine);
    GeneralScript::restoreInitialValues();
    ensureProgressFile();
    if (o.command == LaunchOptions::Command::Inventory) return InventoryCommand::run(engine, o, out);
    if (!o.shopPacks.empty()) return InventoryCommand::buyPack(engine, o, out);
    return ShopCommand::run(engine, o, out);
}

int GameApp::runPlay(const LaunchOptions& o, std::ostream& out, std::ostream& err) {
    // --- scripted play: a wrong script is a usage error before any window opens; with no
    // display it plays offscreen ---
    if (!o.script.empty()) {
        if (const PlayScript script = PlayScript::load(o.script); !script.ok()) {
            err << "tankarena: " << script.error << "\n";
            return 2;
        }
        if (!displayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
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
    cfg.seed = o.seed;
    cfg.dataFolder = storage.data;
    cfg.cacheFolder = storage.cache;
    cfg.bakedFolder = NavMeshBake::shippedFolder();
    Engine engine(cfg);
    GameContent::registerAll(engine);
    // Play opens on the start menu; --level opens that level as its mission screen would set it
    // up, --mode deathmatch a deathmatch.
    GeneralScript::restoreInitialValues();
    SoundChoice::applyStored();
    ensureProgressFile();
    if (o.level > 0) {
        LevelTable::selectLevel(o.level - 1);
        engine.scenes().loadNow(CampaignScene::kName);
    } else if (o.mode == "deathmatch") {
        ArenaCatalog::pinArena(o.arena - 1);
        engine.scenes().loadNow(DeathmatchScene::kName);
    } else {
        engine.scenes().loadNow(StartScene::kName);
    }
    return WindowPlay::run(engine, o, out, err);
}

} // namespace ta
