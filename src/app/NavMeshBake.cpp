/*
 * Builds a navigation mesh for each arena by instantiating it in an engine whose cache folder is
 * the target folder. The old meshes are cleared first, and the cache's build count is checked
 * against the number of arenas at the end. shippedFolder gives the place where the game looks for
 * the result.
 */
#include "app/NavMeshBake.h"

#include <ostream>
#include <system_error>

#include "content/ArenaCatalog.h"
#include "content/GameContent.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/nav/NavMeshCache.h"

namespace ta {

namespace {
// Meshes of earlier builds would never match again; they only take room.
void removeOldMeshes(const std::filesystem::path& folder) {
    // With an error code a failed removal does not throw, and it does not stop the bake.
    std::error_code ec;
    std::filesystem::remove_all(folder / "navmesh", ec);
}
} // namespace

int NavMeshBake::run(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    if (std::string problem = DataFolder::prepare(folder); !problem.empty()) {
        err << "tankarena: " << problem << "\n";
        return 1;
    }
    removeOldMeshes(folder);
    // The count compared below must cover this run's builds only.
    NavMeshCache::reset();
    int arenas = 0;
    for (const Prefab& arena : ArenaCatalog::allArenas()) {
        // Each arena gets its own engine, so no earlier arena stands in its scene.
        EngineConfig config;
        config.cacheFolder = folder;  // a build writes its mesh there
        Engine engine(config);
        GameContent::registerAll(engine);
        engine.instantiate(arena, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        ++arenas;
    }
    const NavMeshCache::Counts counts = NavMeshCache::counts();
    if (counts.builds != arenas) {
        err << "tankarena: " << counts.builds << " navigation meshes built for " << arenas << " arenas\n";
        return 1;
    }
    out << "tankarena: " << arenas << " navigation meshes baked into " << folder.string() << "\n";
    return 0;
}

std::filesystem::path NavMeshBake::shippedFolder() {
    // An empty path is passed on as it is; joined with the folder name it would become a path
    // relative to the working directory.
    const std::filesystem::path beside = DataFolder::executableFolder();
    return beside.empty() ? beside : beside / kShippedFolderName;
}

} // namespace ta
