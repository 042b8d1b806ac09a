// A bomb dropped by a bomber plane: it bursts on its first contact, wears a destructible stone it
// strikes, and is gone two seconds after its release in any case.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class BombTrap4 : public HazardBlast {
public:
    Ref<GameObject> assetsNT;  // not used

    BombTrap4();
};

} // namespace ta
