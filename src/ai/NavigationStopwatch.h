// Wall-clock time the competitors spend in navigation queries, summed only while switched on,
// so a benchmark can tell navigation apart from the rest of the game logic.
#pragma once
#include <chrono>

namespace ta {

class NavigationStopwatch {
public:
    inline static bool running = false;
    inline static double seconds = 0;

    // Adds the time from its creation to its end when the stopwatch runs.
    class Scope {
    public:
        Scope() : on_(running) {
            if (on_) start_ = std::chrono::steady_clock::now();
        }
        ~Scope() {
            if (on_) seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool on_;
        std::chrono::steady_clock::time_point start_;
    };
};

} // namespace ta
