// One copy of the game per data folder: an exclusive lock on "tankarena.lock" in the folder,
// held for the life of this object and let go by the system when the process ends, however it
// ends. The file names the holder's process for the message a second copy shows.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace ta {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "tankarena.lock";

    // The lock, or null with the reason (naming the folder) in `problem`.
    static std::unique_ptr<DataFolderLock> take(const std::filesystem::path& folder, std::string& problem);
    // True when some process holds the lock of `folder`, or when that cannot be told. Never
    // follows a symbolic link.
    static bool isHeld(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

private:
    DataFolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

    std::filesystem::path folder_;
    int fd_;
};

} // namespace ta
