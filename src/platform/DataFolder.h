// Where the game keeps its files: the data folder (progress, preferences, log) and the cache.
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
    // Creates the folder and checks that a file can be written in it. Empty on success, else a
    // message naming the folder.
    static std::string prepare(const std::filesystem::path& folder);
};

} // namespace ta
