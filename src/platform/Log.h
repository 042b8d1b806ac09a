// Engine log: console and a file in the data folder, with a subsystem tag on every line.
#pragma once
#include <filesystem>
#include <string_view>
#include <spdlog/spdlog.h>

namespace ta {

class Log {
public:
    enum class Level { Debug, Info, Warn, Error, Off };

    // Adds a file sink "tankarena.log" in the given folder; console output stays on stderr.
    static void openFile(const std::filesystem::path& folder);
    static void setConsoleLevel(Level level);
    static void setLevel(Level level);

    template <class... Args>
    static void debug(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        logger().debug("[{}] {}", tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void info(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        logger().info("[{}] {}", tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warn(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        logger().warn("[{}] {}", tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        logger().error("[{}] {}", tag, fmt::format(f, std::forward<Args>(args)...));
    }

    static spdlog::logger& logger();
};

} // namespace ta
