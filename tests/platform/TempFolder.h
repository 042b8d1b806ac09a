// A fresh folder for one test, removed afterwards.
#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace ta::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // Two random numbers in the name keep tests that run at the same time out of each other's
        // folders.
        path_ = std::filesystem::temp_directory_path() / ("tankarena-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // Passing ec makes a failed removal return instead of throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace ta::testing
