// The laser arena's hazards: towers that turn their laser beams round, and showers of five
// meteorites every 4 s, each announced by a marker where it will land.
#pragma once
#include "maps/MapTraps.h"
#include "platform/Ref.h"

namespace ta {

class MapTraps1 : public MapTraps {
public:
    static constexpr float kTurnSpeed = 60.0f;  // degrees per second, from start
    static constexpr float kShowerSeconds = 4.0f;
    static constexpr int kShowerSize = 5;
    static constexpr float kMarkerSeconds = 1.0f;  // the last marker of a shower goes early
    static constexpr float kMarkerHeight = 0.1f;

    // --- scene data ---
    bool isMeteorite = false;
    Prefab prefabLaser;
    Prefab prefabMeteorite;
    Prefab prefabSignalingTarget;
    // Each child a tower whose second child turns; the mount is that part's first child's first child.
    Ref<GameObject> traps;

    Ref<GameObject> shellInstanceLaser;  // not used
    Ref<GameObject> meteorites;          // the last meteorite made
    Ref<GameObject> signalingTg;         // the last marker made
    float speed = 80;
    float timeFM = 0;
    float timeDestroyEff = 0;

    // The part of tower `i` that turns, and its laser mount; null when the tower lacks them.
    Transform* turningPart(int i) const;
    Transform* laserMount(int i) const;

    void start() override;
    void update() override;
    void MeteoriteShower();
};

} // namespace ta
