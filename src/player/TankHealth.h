// Health of the player's tank.
#pragma once
#include "platform/Component.h"

namespace ta {

class TankHealth : public Component {
public:
    float m_StartingHealth = 100;
    float m_CurrentHealth = 100;

    void TakeDamage(float amount);
};

} // namespace ta
