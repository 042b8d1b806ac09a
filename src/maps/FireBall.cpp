#include "maps/FireBall.h"

#include "platform/effects/ParticleSystem.h"

namespace ta {

namespace {
constexpr float kSafetySeconds = 8.0f;  // a throw lands in about three

HazardBlastTraits memberTraits() {
    HazardBlastTraits t;
    t.contact = HazardContact::Collision;
    t.damage = {10, 1, 10, 4, -70};
    t.pushes = true;
    t.sound = HazardSound::Loop;
    t.safetyLifetime = kSafetySeconds;
    return t;
}
} // namespace

FireBall::FireBall() : HazardBlast(memberTraits()) {
    m_ExplosionRadius = 5;
    m_ExplosionForce = 1000;
}

// Its burst rides along unlit until it strikes.
void FireBall::start() {
    HazardBlast::start();
    if (m_ExplosionParticles) m_ExplosionParticles->stop();
}

} // namespace ta
