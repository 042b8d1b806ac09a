/*
 * Sets up the shared hazard blast as a pushing stone that acts on solid collisions and ends on one
 * named object; the constructor adds the blast's radius and force.
 */
#include "maps/Stones.h"

#include "state/Tags.h"

namespace ta {

namespace {
constexpr float kSafetySeconds = 12.0f;  // it crosses the arena in about three

HazardBlastTraits memberTraits() {
    HazardBlastTraits t;
    t.contact = HazardContact::Collision;
    t.damage = {10, 5, 5, 5, -145};
    t.pushes = true;
    t.end = HazardEnd::NamedObject;
    t.endObject = Tags::kPlatform;
    t.sound = HazardSound::Loop;
    t.safetyLifetime = kSafetySeconds;
    return t;
}
} // namespace

Stones::Stones() : HazardBlast(memberTraits()) {
    m_ExplosionRadius = 5;
    m_ExplosionForce = 1000;
}

} // namespace ta
