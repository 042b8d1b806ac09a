// A lava ball of the volcano arena: thrown from a vent, it bursts on whatever it strikes first,
// pushing every body within 5 units away and hurting the side it struck.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class FireBall : public HazardBlast {
public:
    FireBall();

    void start() override;
};

} // namespace ta
