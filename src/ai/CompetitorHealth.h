// Health of a computer-driven tank.
#pragma once
#include "platform/Component.h"

namespace ta {

class Transform;

class CompetitorHealth : public Component {
public:
    int idTank = 0;
    float m_StartingHealth = 100;
    float m_CurrentHealth = 100;

    // `cause` is the object that did the damage (a shell, a hazard); may be null.
    void TakeDamage(float amount, Transform* cause);
};

} // namespace ta
