// A rolling stone of the canyon arena: launched down the ramp, it hurts and pushes the tanks it rolls into and bursts only on the catch platform at the far wall.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class Stones : public HazardBlast {
public:
    float healthStone = 100;  // not used

    Stones();
};

} // namespace ta
