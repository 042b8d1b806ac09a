// A small scene for checking the engine and the special projectiles from the command line: a few
// objects turning in place, a fixed-damage laser beam at a target tank, and a bomber plane that
// drops its five bombs on open ground beside it.
#pragma once
#include <string>

#include "platform/SceneManager.h"

namespace ta {

class Engine;

class TestRangeScene {
public:
    static constexpr const char* kName = "TestRange";
    static constexpr const char* kTargetPath = "TestRange/Target";
    static constexpr const char* kPlanePath = "TestRange/BomberPlane";
    static constexpr const char* kBeamPath = "TestRange/LaserBullet";
    // The plane is removed this long after its last drop: its work is done by then.
    static constexpr float kPlaneStaysAfterLastDrop = 0.5f;

    static SceneDefinition definition();

    // Bombs the range's plane has dropped since the scene was built.
    static int planeBombs();
    // Hits the range's beam has dealt the target tank, read from the tank's health.
    static int beamHits(const Engine& engine);
    // ,"plane_bombs":N,"beam_hits":N for the sim's result line.
    static std::string resultFields(const Engine& engine);
};

} // namespace ta
