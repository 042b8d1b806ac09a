/*
 * Replaces whole files through a flushed temporary file and a rename, and reads them back with a
 * limit on size and a stamp for spotting later changes. A write first checks that whatever is at
 * the path can be read, then fills the temporary file, flushes it, renames it over the target and
 * flushes the folder; that order is what keeps either the old or the new text whole. openRegular()
 * is the gate for the checked reads and hands its reason back through both the problem text and
 * errno. The one-shot failure flag and the write counters are shared by the whole process, hence
 * atomic.
 */
#include "platform/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace ta {

namespace {

std::atomic<bool> gFailBeforeRename{false};

// The kill tests of the executable set TANKARENA_KILL_AFTER_WRITES=N: the process then kills
// itself right after its N-th completed write, exactly between two writes of whatever it stores.
constexpr const char* kKillAfterWritesVariable = "TANKARENA_KILL_AFTER_WRITES";

// The variable is read once, at the first completed write; unset, empty or not a number gives 0,
// which turns this off. With N=3 the third call raises SIGKILL, which cannot be caught, so no
// cleanup code gets to run.
void killWhenItIsTime() {
    static const long long killAfter = [] {
        const char* v = std::getenv(kKillAfterWritesVariable);
        return v && *v ? std::atoll(v) : 0LL;
    }();
    static std::atomic<long long> written{0};
    if (killAfter > 0 && ++written == killAfter) ::raise(SIGKILL);
}

// File times come from a coarse clock (one tick of the kernel, a few milliseconds; whole seconds on
// some file systems): a file is settled once its time is further back than that.
constexpr std::int64_t kFineClockSlackNs = 50'000'000;
constexpr std::int64_t kCoarseClockSlackNs = 2'000'000'000;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;

constexpr const char* kTemporaryMark = ".tmp-";
constexpr const char* kOldTemporarySuffix = ".tmp";

AtomicFile::Stamp stampFrom(const struct stat& st) {
    AtomicFile::Stamp s;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    s.size = static_cast<std::int64_t>(st.st_size);
    s.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNsPerSecond + st.st_mtim.tv_nsec;
    return s;
}

// The wall clock, not a monotonic one, because the result is compared with file times.
std::int64_t nowNs() {
    struct timespec ts {};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * kNsPerSecond + ts.tv_nsec;
}

// A time on a whole second may come from a file system that stores only seconds, so it gets the 2
// s slack. Otherwise 50 ms applies: a file changed 40 ms ago is not settled, one changed 60 ms ago
// is. A time in the future gives a negative age and is not settled either.
bool settledAt(const AtomicFile::Stamp& s, std::int64_t now) {
    const std::int64_t slack = s.modifiedNs % kNsPerSecond == 0 ? kCoarseClockSlackNs : kFineClockSlackNs;
    return now - s.modifiedNs > slack;
}

std::string kindProblemOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
    if (S_ISFIFO(st.st_mode)) return "it is a named pipe";
    return "it is not a regular file";
}

// One write() may take only part of the text: if 6 of 10 bytes go out, the next round sends the
// other 4. An interrupted call is repeated, and an empty text succeeds without a call.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename lives in the folder: flush it too, so a power cut cannot bring the old file back.
void syncFolderOf(const std::filesystem::path& path) {
    // A bare file name has no parent path, so its folder is the current one.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// "<name>.tmp-<process>-<write>-<random>": two writers (two threads, two copies of the game, two
// machines on one shared folder) never share a temporary file.
std::filesystem::path temporaryFor(const std::filesystem::path& path) {
    // The counter separates threads, the process id separates running copies, and the random salt
    // separates machines whose process ids may match. The temporary file stays in the target's
    // folder because a rename cannot cross file systems.
    static std::atomic<std::uint64_t> writes{0};
    static const std::uint32_t salt = std::random_device{}();
    return path.string() + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++writes) + "-" +
           std::to_string(salt);
}

// "save.tmp-412-3-99" matches, while "save.tmp-old" does not: after the mark only digits and
// hyphens are accepted, so a file somebody named by hand is kept. A bare ".tmp" ending matches as
// well, but only with a name in front of it.
bool isTemporaryName(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark != std::string::npos && mark > 0) {
        const std::string tail = name.substr(mark + std::strlen(kTemporaryMark));
        return !tail.empty() && tail.find_first_not_of("0123456789-") == std::string::npos;
    }
    const size_t n = std::strlen(kOldTemporarySuffix);
    return name.size() > n && name.compare(name.size() - n, n, kOldTemporarySuffix) == 0;
}

std::filesystem::path asideName(const std::filesystem::path& path) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path aside = path.string() + ".bad-" + stamp;
    std::error_code ec;
    // A second file set aside within the same second gets "-1", then "-2". symlink_status does not
    // follow links, so a dangling link also counts as a taken name.
    for (int i = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++i)
        aside = path.string() + ".bad-" + stamp + "-" + std::to_string(i);
    return aside;
}

} // namespace

void AtomicFile::failNextWriteBeforeRename() { gFailBeforeRename = true; }

std::string AtomicFile::kindProblem(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    return kindProblemOf(st);
}

// The caller owns the returned descriptor and must close it. On -1 errno is set too, and
// readAtMost() and readProblem() depend on it to tell a missing file from an unreadable one.
int AtomicFile::openRegular(const std::filesystem::path& path, int flags, std::string& problem, unsigned mode) {
    // Non-blocking only for the open: a pipe opened for reading would wait for a writer.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        // Saved at once, because the lstat inside kindProblem() may overwrite errno.
        const int err = errno;
        // A link (ELOOP) or a pipe without a reader (ENXIO) says more by what it is.
        problem = kindProblem(path);
        if (problem.empty()) problem = std::strerror(err);
        errno = err;
        return -1;
    }
    struct stat st {};
    // Checks the object actually opened, so a swap of the path after the open makes no difference.
    // A folder opens without error for reading and is turned away here. If fstat fails, the zeroed
    // st yields the general "not a regular file" text.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = kindProblemOf(st);
        ::close(fd);
        // Set after the close so that no stale ENOENT makes the callers report the file as
        // missing.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool AtomicFile::write(const std::filesystem::path& path, const std::string& text, Stamp* written) {
    // A rename needs rights on the folder only, so without this check it would replace a file the
    // game cannot read. A missing file gives no problem and passes.
    if (const std::string problem = readProblem(path); !problem.empty()) {
        Log::error("storage", "not saving {}: it cannot be read ({}), and what it holds would be lost", path.string(),
                   problem);
        return false;
    }
    const std::filesystem::path temp = temporaryFor(path);
    // O_EXCL makes the open fail if the name already exists, so no other file is ever overwritten
    // here.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("storage", "cannot write {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    // The flush must come before the rename, or a power cut could leave the final name on a file
    // whose data never reached the disk. The fstat needs the descriptor still open and supplies
    // the stamp returned at the end.
    const bool ok = writeAll(fd, text) && ::fsync(fd) == 0 && ::fstat(fd, &st) == 0;
    ::close(fd);
    // exchange() disarms the test flag as it reads it; after a real failure it is not evaluated,
    // so the flag stays armed for the next write.
    if (!ok || gFailBeforeRename.exchange(false)) {
        Log::error("storage", "writing {} failed; the old file is kept", path.string());
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::error("storage", "cannot replace {}: {}", path.string(), std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    syncFolderOf(path);
    killWhenItIsTime();
    // The rename keeps the inode, its size and its modification time.
    if (written) *written = stampFrom(st);
    return true;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string, which is different from the nullopt of a file that did
    // not open.
    return ss.str();
}

AtomicFile::Contents AtomicFile::readAtMost(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    Contents c;
    // A pipe put in the file's place cannot hang the game, nor a link lead it elsewhere.
    const int fd = openRegular(path, O_RDONLY, c.problem);
    if (fd < 0) {
        // A missing file is a normal answer, not a problem: found keeps its default, Missing, and
        // the reason is cleared.
        if (errno == ENOENT) {
            c.problem.clear();
            return c;
        }
        c.found = Found::Unreadable;
        return c;
    }
    // Taken before the stat and the read, so the time they need cannot make a fresh file look
    // settled.
    const std::int64_t before = nowNs();
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        c.found = Found::Unreadable;
        c.problem = std::strerror(errno);
        ::close(fd);
        return c;
    }
    c.stamp = stampFrom(st);
    c.settled = settledAt(c.stamp, before);
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        c.found = Found::TooLarge;
        c.problem = "it is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                    " allowed";
        ::close(fd);
        return c;
    }
    // The file may grow while it is read: never take in more than the limit.
    c.text.resize(static_cast<size_t>(st.st_size) + 1);
    // The buffer has one byte more than the stated size: a 100-byte file fills 100 of 101, and the
    // next read finds the end without growing it.
    size_t done = 0;
    for (;;) {
        // A full buffer must grow or stop, since a read of 0 bytes would look like the end of the
        // file. With a limit of 1000 and a 600-byte file that keeps growing, the buffer goes from
        // 601 to 1001; once that is full the loop stops and the text is refused as too large.
        if (done == c.text.size()) {
            if (c.text.size() > maxBytes) break;
            c.text.resize(std::min<std::uintmax_t>(c.text.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, c.text.data() + done, c.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            c.found = Found::Unreadable;
            c.problem = std::strerror(errno);
            c.text.clear();
            ::close(fd);
            return c;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    c.text.resize(done);
    if (done > maxBytes) {
        c.found = Found::TooLarge;
        c.problem = "it grew past the " + std::to_string(maxBytes) + " bytes allowed";
        c.text.clear();
        return c;
    }
    c.found = Found::Text;
    return c;
}

// Really opens the file, because the kind alone does not show whether permissions allow reading.
std::string AtomicFile::readProblem(const std::filesystem::path& path) {
    std::string problem;
    const int fd = openRegular(path, O_RDONLY, problem);
    if (fd < 0) return errno == ENOENT ? std::string() : problem;
    ::close(fd);
    return {};
}

// Uses lstat, so a link put in the file's place gives its own stamp, not that of its target.
std::optional<AtomicFile::Stamp> AtomicFile::stampOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return stampFrom(st);
}

// A rename does not need to read the file, so it also works on one that cannot be opened.
std::filesystem::path AtomicFile::moveAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = asideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) Log::error("storage", "cannot move {} aside: {}", path.string(), ec.message());
    else Log::warn("storage", "{} could not be read; kept as {}", path.string(), aside.string());
    return aside;
}

// The copy goes through write() under a free name, so it is flushed like any save, and the
// original stays at its path.
std::filesystem::path AtomicFile::keepCopy(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path aside = asideName(path);
    if (write(aside, text)) Log::warn("storage", "{} had values that could not be used as they were; the original is kept as {}",
                                      path.string(), aside.string());
    return aside;
}

int AtomicFile::removeLeftovers(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        if (!isTemporaryName(entry.path().filename().string())) continue;
        // remove() gives false when the file is already gone, so only files deleted here are
        // counted.
        if (std::filesystem::remove(entry.path(), ec)) {
            Log::info("storage", "removed {}, left by a write that did not finish", entry.path().string());
            ++removed;
        }
    }
    return removed;
}

} // namespace ta
