/*
 * Sets up a hazard that blasts on every solid contact and stays; its level damage, 6 x level -
 * 230, is 10 at level 40 and 0 up to level 38.
 */
#include "maps/BigFireTrap3.h"

#include "state/Tags.h"

namespace ta {

namespace {
HazardBlastTraits memberTraits() {
    HazardBlastTraits t;
    t.contact = HazardContact::Collision;
    t.startRadius = 7;
    t.damage = {10, 1, 10, 6, -230};
    t.end = HazardEnd::Never;
    t.sound = HazardSound::Loop;
    return t;
}
} // namespace

BigFireTrap3::BigFireTrap3() : HazardBlast(memberTraits()) {}

} // namespace ta
