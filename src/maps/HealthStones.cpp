/*
 * Refills health on each enable and, once damage uses it up, requests destruction only while none
 * is pending.
 */
#include "maps/HealthStones.h"

#include "platform/Engine.h"

namespace ta {

void HealthStones::onEnable() { m_CurrentHealth = m_StartingHealth; }

void HealthStones::TakeDamage(int amount) {
    m_CurrentHealth -= static_cast<float>(amount);
    if (m_CurrentHealth <= 0 && !gameObject().destroyPending()) engine().destroy(&gameObject());
}

} // namespace ta
