#include "platform/AtomicFile.h"

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Log.h"

namespace ta {

namespace {
bool gFailBeforeRename = false;

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
// The rename lives in the folder: flush it too, so a power cut cannot bring the old file back.
void syncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

void AtomicFile::failNextWriteBeforeRename() { gFailBeforeRename = true; }

bool AtomicFile::write(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("storage", "cannot write {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || gFailBeforeRename) {
        gFailBeforeRename = false;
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
    return true;
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::filesystem::path AtomicFile::moveAside(const std::filesystem::path& path) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path aside = path.string() + ".bad-" + stamp;
    for (int i = 1; std::filesystem::exists(aside); ++i) aside = path.string() + ".bad-" + stamp + "-" + std::to_string(i);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) Log::error("storage", "cannot move {} aside: {}", path.string(), ec.message());
    else Log::warn("storage", "{} could not be read; kept as {}", path.string(), aside.string());
    return aside;
}

} // namespace ta
