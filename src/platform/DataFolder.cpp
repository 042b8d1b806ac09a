#include "platform/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace ta {

namespace {
std::optional<std::filesystem::path> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::filesystem::path(v);
}

std::filesystem::path home() {
    if (auto h = env("HOME")) return *h;
    return std::filesystem::temp_directory_path();
}
} // namespace

std::filesystem::path DataFolder::resolve(const std::optional<std::filesystem::path>& commandLine) {
    if (commandLine) return *commandLine;
    if (auto d = env("TANKARENA_DATA_DIR")) return *d;
    if (auto x = env("XDG_DATA_HOME")) return *x / "tankarena";
    return home() / ".local" / "share" / "tankarena";
}

std::filesystem::path DataFolder::resolveCache(const std::optional<std::filesystem::path>& commandLine) {
    if (commandLine) return *commandLine / "cache";
    if (auto x = env("XDG_CACHE_HOME")) return *x / "tankarena";
    return home() / ".cache" / "tankarena";
}

std::string DataFolder::prepare(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        return "cannot create the data folder " + folder.string() + (ec ? ": " + ec.message() : "");
    }
    const auto probe = folder / ".write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) return "cannot write in the data folder " + folder.string();
    }
    std::filesystem::remove(probe, ec);
    return {};
}

} // namespace ta
