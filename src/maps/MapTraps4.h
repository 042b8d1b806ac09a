// The airfield arena's hazard: a bomber plane every 5 s along one of the lanes, and every third
// launch a second plane in the neighbouring lane; the planes drop their own bombs.
#pragma once
#include <vector>

#include "maps/MapTraps.h"
#include "platform/Ref.h"

namespace ta {

class MapTraps4 : public MapTraps {
public:
    static constexpr float kFlightSeconds = 5.0f;
    static constexpr int kLaunchesPerPair = 3;

    // --- scene data ---
    Prefab prefabBombPlane;
    // Plane start points, neighbouring indices in neighbouring lanes.
    std::vector<Ref<Transform>> fireBombs;
    Ref<Transform> traps;

    float speed = 20;
    float timeMake = 0, timeMake2 = 0;
    Ref<GameObject> bbPlane, bbPlane2;
    int valueRd = 0, valueRd2 = 0;
    int timesShow = 0;

    void start() override;
    void update() override;
    void onDisable() override;
    void MakeBombPlane();

private:
    void fly(GameObject& plane, float dt) const;
    GameObject* planeAt(int lane);
};

} // namespace ta
