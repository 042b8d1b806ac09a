// The fire arena's hazard, a repeating cycle on two of its spots: small fires appear and the
// tracked one grows to twice its size; big fires take their place, and after 3 s the tracked big
// fire shrinks away; then the spots are cleared and a new pair begins.
#pragma once
#include <vector>

#include "maps/MapTraps.h"
#include "platform/Ref.h"

namespace ta {

class MapTraps3 : public MapTraps {
public:
    static constexpr float kFullSize = 2.0f;
    static constexpr float kGrowPerSecond = 0.7f * 1.1f;
    static constexpr float kHoldSeconds = 3.0f;
    static constexpr float kShrinkPerSecond = 0.5f;
    static constexpr float kSmallestSize = 0.1f;
    static constexpr int kSpotsDrawn = 3;

    // --- scene data ---
    Ref<GameObject> traps;
    std::vector<Ref<GameObject>> position;
    Prefab prefabSmallFire;
    Prefab prefabBigFire;

    Ref<Transform> smallFire;
    Ref<Transform> bigFire;
    float maxSize = 1.5f;    // not used
    float growFactor = 2;    // not used
    float waitTime = 2;      // not used
    float timeCreate = 0;    // not used
    int numIndex = 0;        // not used
    bool checkSmallFire = false;
    bool checkBigFire = false;
    float timeLoadFire = 0;
    int point1 = 0, point2 = 0, point3 = 0;

    void update() override;
    void CreateSmallFire();
    void CreateBigFire();

private:
    // True when the cycle's clean-up ran this frame.
    bool stepFires(float dt);
    void clearCycle();
    // A fire from `prefab` on spot `index`, under traps.
    Transform* fireAt(const Prefab& prefab, int index);
};

} // namespace ta
