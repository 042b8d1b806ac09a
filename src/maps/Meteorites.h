// A meteorite of the laser arena's showers: it falls from the sky and bursts on whatever it
// touches first, hurting the side it struck within 7 units.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class Meteorites : public HazardBlast {
public:
    // The particles that burst where it lands.
    Ref<ParticleSystem>& meteoriteParticles = m_ExplosionParticles;

    Meteorites();
};

} // namespace ta
