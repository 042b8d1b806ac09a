#include "player/TankHealth.h"

#include "platform/GameObject.h"

namespace ta {

void TankHealth::TakeDamage(float amount) {
    m_CurrentHealth -= amount;
    if (m_CurrentHealth <= 0) gameObject().setActive(false);
}

} // namespace ta
