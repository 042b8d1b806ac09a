#include "platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/AtomicFile.h"

namespace ta {

namespace {

// Only a regular file of its own: a link in its place is not followed, a pipe never waited on.
int openLockFile(const std::filesystem::path& folder, int flags, std::string& problem) {
    return AtomicFile::openRegular(folder / DataFolderLock::kFileName, flags | O_RDWR, problem);
}

std::string holderOf(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string pid = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Only digits pass: "1234" is returned, while "12a" gives an empty string and the message
    // leaves the process out.
    return pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ? std::string() : pid;
}

void writeHolder(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter number would leave the tail of a longer one behind it.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) return;
    // The lock holds without the number; only the message of a second copy loses it.
}

} // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::filesystem::path& folder, std::string& problem) {
    std::string why;
    const int fd = openLockFile(folder, O_CREAT, why);
    if (fd < 0) {
        problem = "cannot lock the data folder " + folder.string() + " with " + (folder / kFileName).string() + ": " +
                  why + "; move it away, then start again";
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        const std::string holder = holderOf(fd);
        ::close(fd);
        if (err == EWOULDBLOCK) {
            problem = "the data folder " + folder.string() + " is in use by another copy of the game" +
                      (holder.empty() ? "" : " (process " + holder + ")") +
                      "; close it first, or give this one its own folder with --data-dir";
        } else {
            problem = "cannot lock the data folder " + folder.string() + ": " + std::strerror(err);
        }
        return nullptr;
    }
    writeHolder(fd);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, fd));
}

bool DataFolderLock::isHeld(const std::filesystem::path& folder) {
    std::string why;
    const int fd = openLockFile(folder, 0, why);
    // A lock file that cannot be opened cannot be tested: count it as held.
    if (fd < 0) return errno != ENOENT;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // lets go of the lock this call may have taken
    return held;
}

// Closing lets the lock go; the file stays in the folder for the next holder.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

} // namespace ta
