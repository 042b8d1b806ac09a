// The templates of the arena hazards: the towers' laser beams, meteorites and their ground
// markers, rolling stones, small and big fires, bomber planes and their bombs, lava balls, gun
// bullets and snowballs. Each is built to be read at a glance: hot violet beams, glowing orange
// rocks under a red landing ring, grey boulders, flames, a dark plane with black bombs, glowing
// lava, bright yellow slugs, white snowballs. Headless they are built without what only shows.
#pragma once
#include "platform/Prefab.h"

namespace ta {

class Engine;

class HazardTemplates {
public:
    static constexpr const char* kLaserHum = "HazardLaserHum";
    static constexpr const char* kStoneRumble = "HazardStoneRumble";

    static Prefab laserBeam();
    static Prefab meteorite();
    static Prefab signaling();
    static Prefab stone();
    static Prefab smallFire();
    static Prefab bigFire();
    static Prefab bombPlane();
    static Prefab bomb();
    static Prefab fireBall();
    static Prefab gunBullet();
    static Prefab snowBall();

    // The hazards' own sounds, added to the engine's clips unless there already.
    static void ensureSounds(Engine& engine);
};

} // namespace ta
