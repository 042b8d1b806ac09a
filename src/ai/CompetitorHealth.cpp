#include "ai/CompetitorHealth.h"

#include "platform/Engine.h"

namespace ta {

void CompetitorHealth::TakeDamage(float amount, Transform*) {
    m_CurrentHealth -= amount;
    if (m_CurrentHealth <= 0) engine().destroy(&gameObject());
}

} // namespace ta
