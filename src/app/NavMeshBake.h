// The arenas' navigation meshes, built with the game: the build runs `tankarena bake FOLDER` and
// the game reads them from the folder beside its executable, so no run builds them again. A mesh
// is used only when its arena's geometry and settings match the file exactly, so a stale or
// missing folder only costs the build it would have saved.
#pragma once
#include <filesystem>
#include <iosfwd>

namespace ta {

class NavMeshBake {
public:
    static constexpr const char* kShippedFolderName = "baked";

    // Builds the mesh of every arena template into `folder`, replacing what was there. Returns
    // the exit code: 0, or 1 with the reason on `err`.
    static int run(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);
    // The folder beside the running executable (empty when that is unknown).
    static std::filesystem::path shippedFolder();
};

} // namespace ta
