// The big fire of the fire arena: it burns on its spot, hurting the side that runs into it within
// 7 units on every contact, until the fire cycle shrinks it away.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class BigFireTrap3 : public HazardBlast {
public:

    BigFireTrap3();
};

} // namespace ta
