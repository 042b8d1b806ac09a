/*
 * Sets up the shared hazard blast as a burst on trigger contact, with its radius and damage; the
 * behaviour itself is HazardBlast's.
 */
#include "maps/Meteorites.h"

#include "state/Tags.h"

namespace ta {

namespace {
constexpr float kSafetySeconds = 8.0f;  // it lands in about two

HazardBlastTraits memberTraits() {
    HazardBlastTraits t;
    t.contact = HazardContact::Trigger;
    t.startRadius = 7;
    t.damage = {10, 1, 5, 8, -475};
    t.safetyLifetime = kSafetySeconds;
    return t;
}
} // namespace

Meteorites::Meteorites() : HazardBlast(memberTraits()) {}

} // namespace ta
