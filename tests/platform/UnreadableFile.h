// Things that can stand where a save file belongs and cannot be read as one, for the tests that
// make sure the game never writes over them.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace ta::testing {

struct UnreadableFile {
    const char* kind;
    void (*make)(const std::filesystem::path& path);
    // Still there, as made.
    bool (*intact)(const std::filesystem::path& path);
};

inline constexpr const char* kUnreadableText = "coins the player earned";

// Root reads a file whatever its mode, so the file without permission only counts for others.
inline std::vector<UnreadableFile> unreadableFiles() {
    std::vector<UnreadableFile> kinds = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         [](const std::filesystem::path& p) { return std::filesystem::is_directory(p); }},
        {"a pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); },
         [](const std::filesystem::path& p) { return std::filesystem::is_fifo(p); }},
        {"a link to itself", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); },
         [](const std::filesystem::path& p) { return std::filesystem::is_symlink(p); }},
    };
    if (::geteuid() != 0) {
        kinds.push_back({"a file without read permission",
                         [](const std::filesystem::path& p) {
                             std::ofstream(p) << kUnreadableText;
                             ::chmod(p.c_str(), 0);
                         },
                         [](const std::filesystem::path& p) {
                             ::chmod(p.c_str(), 0644);
                             std::ifstream in(p);
                             const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                             ::chmod(p.c_str(), 0);
                             return text == kUnreadableText;
                         }});
    }
    return kinds;
}

} // namespace ta::testing
