// Where the game keeps its files: the data folder (progress, preferences, log) and the cache, and
// the temporary data folders of headless runs.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace ta {

class DataFolder {
public:
    // --data-dir, else $TANKARENA_DATA_DIR, else $XDG_DATA_HOME/tankarena, else
    // ~/.local/share/tankarena.
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& commandLine);
    // $XDG_CACHE_HOME/tankarena, else ~/.cache/tankarena; inside the data folder when --data-dir
    // was given.
    static std::filesystem::path resolveCache(const std::optional<std::filesystem::path>& commandLine);
    // The folder of the running executable, where what is built with the game lies beside it;
    // empty when the system does not say.
    static std::filesystem::path executableFolder();
    // Creates the folder and checks that a file can be written in it (a new file of a unique
    // name, ".write-test.tmp-..."). Empty on success, else a message naming the folder.
    static std::string prepare(const std::filesystem::path& folder);
    static constexpr const char* kWriteTestName = ".write-test";

    // Temporary data folders: "tankarena-sim-XXXXXX" in the system's temporary folder.
    static constexpr const char* kTemporaryPrefix = "tankarena-sim-";
    // Inside a temporary folder, written once its lock is held.
    static constexpr const char* kTemporaryMark = "tankarena.temporary";

    // A new, empty, private folder; empty path (and the reason in `problem`) on failure.
    static std::filesystem::path createTemporary(std::string& problem);
    // Marks `folder`, whose lock this process holds, as temporary: once the process is gone,
    // removeAbandonedTemporaries may remove it.
    static bool markTemporary(const std::filesystem::path& folder);
    // Removes, from `parent` (the system's temporary folder when empty), each folder named with
    // the temporary prefix, owned by this user, marked as temporary and whose lock nobody holds.
    // Symbolic links are never followed and `keep` (a folder given with --data-dir) is never
    // touched. Returns how many folders were removed.
    static int removeAbandonedTemporaries(const std::optional<std::filesystem::path>& keep = std::nullopt,
                                          const std::filesystem::path& parent = {});
};

} // namespace ta
