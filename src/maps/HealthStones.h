// A destructible stone with health, tagged "BrokenHealthTerrain": shells and bombs that strike it
// wear it down until it breaks.
#pragma once
#include "platform/Component.h"

namespace ta {

class HealthStones : public Component {
public:
    float m_StartingHealth = 100;
    float m_CurrentHealth = 0;

    // Takes `amount` off; the stone is gone at 0 or less.
    void TakeDamage(int amount);

    void onEnable() override;
};

} // namespace ta
