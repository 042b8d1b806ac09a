// What every shell, blast, beam and hazard hits: a tank's health, whichever side it is on. The
// hit asks it for its shields first; the health itself keeps its own damage entry and rules.
#pragma once
#include "platform/Component.h"

namespace ta {

class Transform;

// The shields up on a tank at the moment of a hit.
struct HitShields {
    bool oneHit = false;  // taken down by the hit it absorbs
    bool timed = false;   // absorbs every hit while it lasts
};

class HitTarget : public Component {
public:
    // One hit of `amount` through the health's own damage entry; `cause` is the shell or hazard
    // (null for none). A hit a shield absorbs arrives as 0.
    virtual void takeHit(int amount, Transform* cause) = 0;
    virtual HitShields shields() const = 0;
    // Lowers the one-hit shield and removes its object.
    virtual void useUpOneHitShield() = 0;

    virtual int currentHealth() const = 0;
    virtual int startingHealth() const = 0;
    virtual bool dead() const = 0;
    // Adds up to `amount` below the starting health and redraws the bar; false when the tank is
    // dead or already at its start.
    bool heal(int amount);

protected:
    // Sets the health for heal(); the bar is redrawn by the health's own rule.
    virtual void setCurrentHealth(int health) = 0;
};

} // namespace ta
