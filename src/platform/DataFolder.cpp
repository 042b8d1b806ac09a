/*
 * Chooses the data and cache folders from the command line and the environment, checks that a
 * folder can be written, and manages temporary folders from creation to removal. A temporary
 * folder is created, locked by its process, then marked; a later run removes it only when the mark
 * is there and the lock is free. That order keeps a folder that is still being set up from being
 * taken for an abandoned one.
 */
#include "platform/DataFolder.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"

namespace ta {

namespace {
std::optional<std::filesystem::path> env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to the empty string counts as unset, so the next fallback applies.
    if (!v || !*v) return std::nullopt;
    return std::filesystem::path(v);
}

std::filesystem::path home() {
    if (auto h = env("HOME")) return *h;
    return std::filesystem::temp_directory_path();
}

bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // Compares what the paths lead to, not their spelling, so a relative path or a link still
    // matches. An error, such as a missing folder, counts as different.
    return std::filesystem::equivalent(a, b, ec);
}

// A real folder (not a link to one) of this user, marked as temporary by a run whose lock is gone.
bool isAbandonedTemporary(const std::filesystem::path& folder) {
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder fails the S_ISDIR test. The owner
    // must be the effective user of this process.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    struct stat mark {};
    const std::filesystem::path markPath = folder / DataFolder::kTemporaryMark;
    if (::lstat(markPath.c_str(), &mark) != 0 || !S_ISREG(mark.st_mode)) return false;
    return !DataFolderLock::isHeld(folder);
}
} // namespace

std::filesystem::path DataFolder::resolve(const std::optional<std::filesystem::path>& commandLine) {
    if (commandLine) return *commandLine;
    if (auto d = env("TANKARENA_DATA_DIR")) return *d;
    if (auto x = env("XDG_DATA_HOME")) return *x / "tankarena";
    return home() / ".local" / "share" / "tankarena";
}

std::filesystem::path DataFolder::executableFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : self.parent_path();
}

std::filesystem::path DataFolder::resolveCache(const std::optional<std::filesystem::path>& commandLine) {
    // Only the command line moves the cache along with the data; TANKARENA_DATA_DIR has no effect
    // here.
    if (commandLine) return *commandLine / "cache";
    if (auto x = env("XDG_CACHE_HOME")) return *x / "tankarena";
    return home() / ".cache" / "tankarena";
}

std::string DataFolder::prepare(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories reports no error for a folder that already exists, so a repeated start
    // passes here.
    if (ec || !std::filesystem::is_directory(folder)) {
        return "cannot create the data folder " + folder.string() + (ec ? ": " + ec.message() : "");
    }
    // A name of its own (never one a link could stand at in advance), created, not opened: a
    // leftover of a killed start is removed with the other temporary files.
    static std::atomic<unsigned> probes{0};
    const std::filesystem::path probe = folder / (std::string(kWriteTestName) + ".tmp-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(++probes) + "-" +
                                                  std::to_string(std::random_device{}()));
    // O_EXCL makes the open fail if anything already has this name, so the unlink below removes
    // only a file created here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot write in the data folder " + folder.string() + ": " + std::strerror(errno);
    const bool written = ::write(fd, "ok", 2) == 2;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return "cannot write in the data folder " + folder.string();
    return {};
}

std::filesystem::path DataFolder::createTemporary(std::string& problem) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::temp_directory_path(ec);
    if (ec) parent = "/tmp";
    std::string pattern = (parent / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    // mkdtemp replaces the six X characters inside `pattern` itself, so afterwards the string
    // holds the real path, and the folder is open to its owner only.
    if (!::mkdtemp(pattern.data())) {
        problem = "cannot create a temporary data folder " + pattern + ": " + std::strerror(errno);
        return {};
    }
    return pattern;
}

bool DataFolder::markTemporary(const std::filesystem::path& folder) {
    std::string problem;
    // O_TRUNC lets a folder be marked again: the text is replaced, not appended. The removal pass
    // looks only for a regular file of this name and does not read the text.
    const int fd = AtomicFile::openRegular(folder / kTemporaryMark, O_WRONLY | O_CREAT | O_TRUNC, problem);
    if (fd < 0) return false;
    constexpr std::string_view kText = "removed by the next run once its process is gone\n";
    const bool written = ::write(fd, kText.data(), kText.size()) == static_cast<ssize_t>(kText.size());
    ::close(fd);
    return written;
}

int DataFolder::removeAbandonedTemporaries(const std::optional<std::filesystem::path>& keep,
                                           const std::filesystem::path& parent) {
    int removed = 0;
    std::error_code ec;
    const std::filesystem::path where = parent.empty() ? std::filesystem::temp_directory_path(ec) : parent;
    if (ec) return 0;
    // If the folder cannot be opened, `ec` is set and the iterator equals the end, so the loop
    // does not run and the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(where, ec)) {
        const std::filesystem::path& folder = entry.path();
        if (folder.filename().string().rfind(kTemporaryPrefix, 0) != 0) continue;
        // Comes before the test for abandonment, so `keep` stays even when it is marked and its
        // lock is free.
        if (keep && sameFolder(folder, *keep)) continue;
        if (!isAbandonedTemporary(folder)) continue;
        // remove_all deletes links found inside, never what they point to.
        std::error_code removeError;
        std::filesystem::remove_all(folder, removeError);
        // A failure is logged and left out of the count, and the loop goes on with the next
        // folder.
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
