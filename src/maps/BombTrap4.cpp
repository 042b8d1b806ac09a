/*
 * Sets up a trigger hazard that goes off on its first contact; its level damage is 2 x level + 10,
 * so 20 at level 5.
 */
#include "maps/BombTrap4.h"

#include "state/Tags.h"

namespace ta {

namespace {
HazardBlastTraits memberTraits() {
    HazardBlastTraits t;
    t.contact = HazardContact::Trigger;
    t.damage = {10, 10, 10, 2, 10};
    t.hitsStones = true;
    t.ownLifetime = true;
    return t;
}
} // namespace

BombTrap4::BombTrap4() : HazardBlast(memberTraits()) {
    m_MaxLifeTime = 2;
    m_MaxDamageStones = 50;
    m_ExplosionRadius = 5;
}

} // namespace ta
