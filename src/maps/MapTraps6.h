// The gun-tower arena's hazard: towers that turn at 80 degrees a second, every one firing a bullet
// from its muzzle every 0.2 s, at the speed the arena's `numIndex` picks.
#pragma once
#include "maps/MapTraps.h"
#include "platform/Ref.h"

namespace ta {

class MapTraps6 : public MapTraps {
public:
    static constexpr float kTurnSpeed = 80.0f;  // degrees per second, from start
    static constexpr float kVolleySeconds = 0.2f;

    // --- scene data ---
    // Each child a tower whose second child turns; the muzzle is that part's first child's first child.
    Ref<Transform> traps;
    Prefab prefabBullet;
    int numIndex = 0;

    float speed = 55;
    Ref<GameObject> assetsNT;
    float timeShoot = 0;

    // The bullets' speed for `numIndex`: 25 for 2 or 4, 10 for 3, 15 otherwise.
    static float bulletSpeed(int numIndex);
    Transform* turningPart(int i) const;
    Transform* muzzle(int i) const;

    void start() override;
    void update() override;
    void Shoot();
};

} // namespace ta
