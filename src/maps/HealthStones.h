// A destructible stone with health, tagged "BrokenHealthTerrain": shells and bombs that strike it
// wear it down until it breaks.
#pragma once
#include "combat/HitTarget.h"

namespace ta {

class HealthStones : public HitTarget {
public:
    float m_StartingHealth = 100;
    float m_CurrentHealth = 0;

    // Takes `amount` off; the stone is gone at 0 or less.
    void TakeDamage(int amount);

    // --- as a hit target: a stone has no shields and never heals ---
    void takeHit(int amount, Transform*) override { TakeDamage(amount); }
    HitShields shields() const override { return {}; }
    void useUpOneHitShield() override {}
    int currentHealth() const override { return static_cast<int>(m_CurrentHealth); }
    int startingHealth() const override { return static_cast<int>(m_StartingHealth); }
    bool dead() const override { return m_CurrentHealth <= 0; }

    void onEnable() override;

protected:
    void setCurrentHealth(int) override {}
};

} // namespace ta
