// Engine log: console and a file in the data folder, with a subsystem tag on every line.
// The file is appended to by every run and rotated at a size, so the last few runs stay readable;
// warnings and errors reach the disk at once, other lines within a second. Lines that a battle
// writes every frame or every shot use the trace level, which is off unless asked for.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <spdlog/spdlog.h>

namespace ta {

class Log {
public:
    enum class Level { Trace, Debug, Info, Warn, Error, Off };

    static constexpr const char* kFileName = "tankarena.log";
    static constexpr std::size_t kRotateBytes = 4 * 1024 * 1024;
    // Rotated files kept beside the current one: "tankarena.1.log" (newest) and up.
    static constexpr std::size_t kKeptFiles = 3;

    // Appends to "tankarena.log" in the given folder (replacing the file of an earlier call);
    // console output stays on stderr. Refused, with the reason naming the file, when the log or a
    // rotated one is anything but a regular file of its own (a symbolic link is never followed, a
    // pipe never waited on); empty on success, or when the file cannot be opened for another
    // reason (that is logged, and the game runs on without a log file).
    [[nodiscard]] static std::string openFile(const std::filesystem::path& folder,
                                              std::size_t rotateBytes = kRotateBytes);
    // Stops writing the file (its folder is about to go).
    static void closeFile();
    static void setConsoleLevel(Level level);
    // The lowest level written anywhere; Debug unless changed.
    static void setLevel(Level level);
    // Extra destinations (a test's capture); safe while the periodic flush runs.
    static void addSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
    static void removeSink(const std::shared_ptr<spdlog::sinks::sink>& sink);

    template <class... Args>
    static void trace(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        write(spdlog::level::trace, tag, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void debug(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        write(spdlog::level::debug, tag, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void info(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        write(spdlog::level::info, tag, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void warn(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        write(spdlog::level::warn, tag, f, std::forward<Args>(args)...);
    }
    template <class... Args>
    static void error(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        write(spdlog::level::err, tag, f, std::forward<Args>(args)...);
    }

    // The first `shown` items joined by "; ", then how many more there are: one line however
    // much a damaged file holds.
    static std::string summary(const std::vector<std::string>& items, std::size_t shown = kItemsShown);
    static constexpr std::size_t kItemsShown = 10;

    // Its sinks are fixed once made: add destinations through addSink.
    static spdlog::logger& logger();

private:
    // A line below the log's level costs one comparison: it is never formatted.
    template <class... Args>
    static void write(spdlog::level::level_enum level, std::string_view tag, fmt::format_string<Args...> f,
                      Args&&... args) {
        spdlog::logger& l = logger();
        if (!l.should_log(level)) return;
        l.log(level, "[{}] {}", tag, fmt::format(f, std::forward<Args>(args)...));
    }
};

} // namespace ta
