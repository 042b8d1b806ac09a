// The canyon arena's hazard: volleys of three stones rolled from three different launch points
// at the top of the ramp, one at start and then every 2 s while checkMakeStones.
#pragma once
#include <vector>

#include "maps/MapTraps.h"
#include "platform/Ref.h"

namespace ta {

class MapTraps2 : public MapTraps {
public:
    static constexpr float kVolleySeconds = 2.0f;
    static constexpr int kVolleySize = 3;

    // --- scene data ---
    bool checkMakeStones = false;
    Ref<GameObject> Traps;
    Prefab prefabStones;
    std::vector<Ref<Transform>> startPo;

    float speed = 18;
    float time = 0;
    int rdA = 0, rdB = 0, rdC = 0;

    void start() override;
    void update() override;
    void MakeStones();

private:
    void launch(const Transform& from);
};

} // namespace ta
