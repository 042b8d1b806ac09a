/*
 * Heals a living tank up to its cap: 90 of 100 plus 25 stores 100.
 */
#include "combat/HitTarget.h"

#include <algorithm>

namespace ta {

bool HitTarget::heal(int amount) {
    if (dead() || currentHealth() >= startingHealth()) return false;
    setCurrentHealth(std::min(currentHealth() + amount, startingHealth()));
    return true;
}

} // namespace ta
