#include "platform/Log.h"

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

#include "platform/AtomicFile.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ta {

namespace {

constexpr auto kFlushInterval = std::chrono::seconds(1);

spdlog::level::level_enum toSpd(Log::Level level) {
    switch (level) {
    case Log::Level::Trace: return spdlog::level::trace;
    case Log::Level::Debug: return spdlog::level::debug;
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warn: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
    case Log::Level::Off: return spdlog::level::off;
    }
    // Reached only by a value outside the enum.
    return spdlog::level::info;
}

// The logger's own sinks never change after it is made (the periodic flush walks them from its
// thread); the file and any capture hang below a distributing sink that locks its list.
struct Sinks {
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::dist_sink_mt> extra = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::sink> file;
};

Sinks& sinks() {
    static Sinks s;
    return s;
}

std::shared_ptr<spdlog::logger>& instance() {
    static std::shared_ptr<spdlog::logger> log = [] {
        // Making the sinks first also means that they are destroyed after the logger pointer at
        // exit.
        Sinks& s = sinks();
        s.console->set_level(spdlog::level::warn);
        s.console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        auto l = std::make_shared<spdlog::logger>("tankarena", spdlog::sinks_init_list{s.console, s.extra});
        l->set_level(spdlog::level::debug);
        l->flush_on(spdlog::level::warn);
        // The periodic flush reaches registered loggers only.
        spdlog::register_logger(l);
        return l;
    }();
    return log;
}

} // namespace

spdlog::logger& Log::logger() { return *instance(); }

namespace {

// "tankarena.log", then the rotated "tankarena.1.log" and up.
std::vector<std::filesystem::path> logFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files{folder / Log::kFileName};
    const std::filesystem::path name(Log::kFileName);
    for (std::size_t i = 1; i <= Log::kKeptFiles; ++i)
        files.push_back(folder / (name.stem().string() + "." + std::to_string(i) + name.extension().string()));
    return files;
}

// The sink opens its files by name: each is checked first, and the current one created here
// without following a link, so that the sink only ever appends to a regular file.
std::string unsafeLogFile(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : logFiles(folder))
        if (std::string why = AtomicFile::kindProblem(file); !why.empty()) return file.string() + " (" + why + ")";
    std::string why;
    const int fd = AtomicFile::openRegular(folder / Log::kFileName, O_WRONLY | O_CREAT | O_APPEND, why);
    if (fd < 0) return AtomicFile::kindProblem(folder / Log::kFileName).empty() ? std::string()  // the sink's to report
                                                                               : (folder / Log::kFileName).string() + " (" + why + ")";
    ::close(fd);
    return {};
}

} // namespace

std::string Log::openFile(const std::filesystem::path& folder, std::size_t rotateBytes) {
    Sinks& s = sinks();
    instance();
    const std::filesystem::path path = folder / kFileName;
    if (const std::string unsafe = unsafeLogFile(folder); !unsafe.empty())
        return "cannot write the log " + unsafe + "; move it away, then start again";
    try {
        // Appends; a file past the size moves to "tankarena.1.log" and the oldest is dropped.
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), rotateBytes, kKeptFiles);
        file->set_level(spdlog::level::trace);
        if (s.file) s.extra->remove_sink(s.file);
        s.file = file;
        s.extra->add_sink(file);
    } catch (const spdlog::spdlog_ex& e) {
        warn("log", "cannot open the log file {}: {}", path.string(), e.what());
        return {};
    }
    static const bool flushing = [] {
        spdlog::flush_every(kFlushInterval);
        return true;
    }();
    (void)flushing;
    info("log", "run of process {} starts here", static_cast<long>(::getpid()));
    return {};
}

void Log::closeFile() {
    Sinks& s = sinks();
    if (!s.file) return;
    s.file->flush();
    s.extra->remove_sink(s.file);
    s.file.reset();
}

// With 12 items and shown at 10, the line holds the first ten and ends in "; and 2 more".
std::string Log::summary(const std::vector<std::string>& items, std::size_t shown) {
    std::string s;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) s += (i ? "; " : "") + items[i];
    if (items.size() > shown) s += "; and " + std::to_string(items.size() - shown) + " more";
    return s;
}

void Log::setConsoleLevel(Level level) {
    // The logger must exist first: its one-time setup puts the console at warn and would undo a
    // level set before it.
    instance();
    sinks().console->set_level(toSpd(level));
}

// Filters ahead of the sinks, so a console level below this one shows no extra lines until this is
// lowered too.
void Log::setLevel(Level level) { instance()->set_level(toSpd(level)); }

void Log::addSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    instance();
    sinks().extra->add_sink(sink);
}

void Log::removeSink(const std::shared_ptr<spdlog::sinks::sink>& sink) { sinks().extra->remove_sink(sink); }

} // namespace ta
