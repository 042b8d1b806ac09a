// What the demo battle behind the start menu did in a headless run of the start scene, watched
// after every frame, as the fields its result line adds: the demo's live tanks at the end, the
// damage its tanks took and the most objects the scene held at once.
#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace ta {

class Engine;

class DemoResultFields {
public:
    static constexpr int kDemoTanks = 4;

    // Runs frames of `dt` until `seconds` of unscaled time have passed (as Engine::runFor does),
    // looking at the scene after each one.
    void runFor(Engine& engine, double seconds, double dt);
    void observe(const Engine& engine);

    int demoTanks() const { return demoTanks_; }
    // The health each demo tank lost below its start, added over the four.
    int demoDamage() const;
    std::size_t maxObjects() const { return maxObjects_; }

    // ,"demo_tanks":N,"demo_damage":N,"max_objects":N
    std::string json() const;

private:
    std::array<int, kDemoTanks> deepestDrop_{};
    int demoTanks_ = 0;
    std::size_t maxObjects_ = 0;
};

} // namespace ta
