// The snow arena's hazard: every 3 s three snowballs roll in from three different launch points,
// each at a different one of four speeds.
#pragma once
#include <array>
#include <vector>

#include "maps/MapTraps.h"
#include "platform/Ref.h"

namespace ta {

class MapTraps7 : public MapTraps {
public:
    static constexpr float kVolleySeconds = 3.0f;
    static constexpr int kVolleySize = 3;

    // --- scene data ---
    Ref<GameObject> traps;
    Prefab prefabStones;
    std::vector<Ref<Transform>> startPo;

    std::array<float, 4> speed{13, 15, 18, 20};
    int rdA = 0, rdB = 0, rdC = 0;
    int spA = 0, spB = 0, spC = 0;
    float timeRun = 0;

    void start() override;
    void update() override;
    void MakeSnowBalls();

private:
    // A draw from 0 to `available` outside `taken` (which must leave one free).
    static int drawApart(int available, const std::vector<int>& taken);
    void launch(int point, int speedIndex);
};

} // namespace ta
