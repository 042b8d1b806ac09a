#include "platform/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ta {

namespace {
spdlog::level::level_enum toSpd(Log::Level level) {
    switch (level) {
    case Log::Level::Debug: return spdlog::level::debug;
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warn: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
    case Log::Level::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}

std::shared_ptr<spdlog::logger>& instance() {
    static std::shared_ptr<spdlog::logger> log = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        console->set_level(spdlog::level::warn);
        auto l = std::make_shared<spdlog::logger>("tankarena", console);
        l->set_level(spdlog::level::debug);
        l->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        return l;
    }();
    return log;
}
} // namespace

spdlog::logger& Log::logger() { return *instance(); }

void Log::openFile(const std::filesystem::path& folder) {
    auto& sinks = instance()->sinks();
    // Only one file sink: reopening (a second engine in the same process) replaces it.
    if (sinks.size() > 1) sinks.resize(1);
    try {
        auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>((folder / "tankarena.log").string(), true);
        file->set_level(spdlog::level::debug);
        sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        instance()->warn("[log] cannot open the log file in {}: {}", folder.string(), e.what());
    }
}

void Log::setConsoleLevel(Level level) { instance()->sinks().front()->set_level(toSpd(level)); }

void Log::setLevel(Level level) { instance()->set_level(toSpd(level)); }

} // namespace ta
