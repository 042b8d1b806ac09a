// A bullet of the gun-tower arena: fired from a turning tower's muzzle, it bursts on its first
// contact, hurting the side it struck within 5 units; its burst stays in the effects container.
#pragma once
#include "maps/HazardBlast.h"

namespace ta {

class TrapBullet6 : public HazardBlast {
public:
    Ref<ParticleSystem>& meteoriteParticles = m_ExplosionParticles;
    Ref<GameObject> assetsNT;  // the effects container, found at start

    TrapBullet6();

    void start() override;
};

} // namespace ta
