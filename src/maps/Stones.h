// A rolling stone of the canyon arena: launched off the ramp behind the north wall, it hurts and
// pushes the tanks it rolls into on every contact and bursts only on the catch wall
// ("Platform_001") at the far side.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class Stones : public HazardBlast {
public:
    float healthStone = 100;  // not used

    Stones();
};

} // namespace ta
