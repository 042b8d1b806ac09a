/*
 * Works out where the data and cache folders lie, tests that a folder can be written, and looks
 * after temporary folders. createTemporary makes one, markTemporary puts a mark file in it, and
 * removeAbandonedTemporaries deletes marked folders whose lock is free. The lock must be taken
 * before the mark is written: a marked folder with no held lock looks abandoned to another run,
 * which may delete it.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/DataFolderLock.h"
#include "platform/Log.h"

namespace ta {

namespace {
std::optional<std::filesystem::path> env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice in line applies.
    if (!v || !*v) return std::nullopt;
    return std::filesystem::path(v);
}

std::filesystem::path home() {
    if (auto h = env("HOME")) return *h;
    return std::filesystem::temp_directory_path();
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // Compares the folders themselves, not their spelling: a relative path or a link to the same
    // folder still matches.
    return std::filesystem::equivalent(a, b, ec);
}

// A real folder (not a link to one) of this user, marked as temporary by a run whose lock is gone.
bool isAbandonedTemporary(const std::filesystem::path& folder) {
    struct stat st {};
    // lstat reports on a link itself, so a link to a folder fails the S_ISDIR test.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    struct stat mark {};
    const std::filesystem::path markPath = folder / DataFolder::kTemporaryMark;
    if (::lstat(markPath.c_str(), &mark) != 0 || !S_ISREG(mark.st_mode)) return false;
    // isHeld also answers true when the lock file exists but cannot be opened, so in doubt the
    // folder stays. With no lock file at all it counts as free.
    return !DataFolderLock::isHeld(folder);
}
} // namespace

std::filesystem::path DataFolder::resolve(const std::optional<std::filesystem::path>& commandLine) {
    if (commandLine) return *commandLine;
    if (auto d = env("TANKARENA_DATA_DIR")) return *d;
    // Shared base folders get the game's own subfolder, /d becoming /d/tankarena; the two choices
    // above name the data folder itself and are used as given.
    if (auto x = env("XDG_DATA_HOME")) return *x / "tankarena";
    return home() / ".local" / "share" / "tankarena";
}

std::filesystem::path DataFolder::executableFolder() {
    std::error_code ec;
    // On Linux this link points to the running program, whatever the current folder is.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : self.parent_path();
}

std::filesystem::path DataFolder::resolveCache(const std::optional<std::filesystem::path>& commandLine) {
    if (commandLine) return *commandLine / "cache";
    if (auto x = env("XDG_CACHE_HOME")) return *x / "tankarena";
    return home() / ".cache" / "tankarena";
}

std::string DataFolder::prepare(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        return "cannot create the data folder " + folder.string() + (ec ? ": " + ec.message() : "");
    }
    const auto probe = folder / ".write-test";
    {
        // The inner block closes the stream before the probe is removed.
        std::ofstream out(probe);
        if (!(out << "ok")) return "cannot write in the data folder " + folder.string();
    }
    std::filesystem::remove(probe, ec);
    return {};
}

std::filesystem::path DataFolder::createTemporary(std::string& problem) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::temp_directory_path(ec);
    if (ec) parent = "/tmp";
    std::string pattern = (parent / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    // mkdtemp replaces the six X in place, so the pattern must be a writable string and afterwards
    // holds the real path.
    if (!::mkdtemp(pattern.data())) {
        problem = "cannot create a temporary data folder " + pattern + ": " + std::strerror(errno);
        return {};
    }
    return pattern;
}

bool DataFolder::markTemporary(const std::filesystem::path& folder) {
    std::ofstream mark(folder / kTemporaryMark);
    return static_cast<bool>(mark << "removed by the next run once its process is gone\n");
}

int DataFolder::removeAbandonedTemporaries(const std::optional<std::filesystem::path>& keep,
                                           const std::filesystem::path& parent) {
    int removed = 0;
    std::error_code ec;
    const std::filesystem::path where = parent.empty() ? std::filesystem::temp_directory_path(ec) : parent;
    if (ec) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(where, ec)) {
        const std::filesystem::path& folder = entry.path();
        // Searching backwards from position 0 can match only there, so this is a test for the
        // prefix.
        if (folder.filename().string().rfind(kTemporaryPrefix, 0) != 0) continue;
        if (keep && sameFolder(folder, *keep)) continue;
        if (!isAbandonedTemporary(folder)) continue;
        // remove_all deletes links found inside, never what they point to.
        std::error_code removeError;
        std::filesystem::remove_all(folder, removeError);
        if (removeError) {
            Log::warn("storage", "cannot remove the abandoned temporary folder {}: {}", folder.string(),
                      removeError.message());
        } else {
            Log::info("storage", "removed the temporary folder {} of a run that did not finish", folder.string());
            ++removed;
        }
    }
    return removed;
}

} // namespace ta
