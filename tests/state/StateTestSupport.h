// Helpers for the state tests: a fresh data folder per test, captured log lines, and the stored
// preferences of a test.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ta::statetest {

// A new empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tankarena-state-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        return names;
    }
    std::string text(const std::string& name) const { return AtomicFile::read(path_ / name).value_or("<missing>"); }

private:
    std::filesystem::path path_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        sink_->set_pattern("%l %v");
        Log::addSink(sink_);
    }
    ~LogCapture() { Log::removeSink(sink_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const { return sink_->last_formatted(); }
    bool hasWarning(const std::string& words) const {
        for (const std::string& l : lines())
            if (l.rfind("warning", 0) == 0 && l.find(words) != std::string::npos) return true;
        return false;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

// Makes `prefs` the stored preferences of the game for the test's duration.
class ScopedPreferences {
public:
    explicit ScopedPreferences(std::filesystem::path folder = {})
        : prefs_(std::make_unique<Preferences>(std::move(folder))) {
        Preferences::setCurrent(prefs_.get());
    }
    ~ScopedPreferences() { Preferences::setCurrent(nullptr); }
    ScopedPreferences(const ScopedPreferences&) = delete;
    ScopedPreferences& operator=(const ScopedPreferences&) = delete;

    Preferences& operator*() { return *prefs_; }
    Preferences* operator->() { return prefs_.get(); }

private:
    std::unique_ptr<Preferences> prefs_;
};

} // namespace ta::statetest
