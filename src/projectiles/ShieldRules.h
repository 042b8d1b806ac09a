// Shield absorption, written once for every damaging object: a tank under an active shield gets
// zero-damage calls instead of the hit, and a one-hit shield is used up by the hit it absorbs.
#pragma once
#include <array>

namespace ta {

class CompetitorHealth;
class GameObject;
class TankHealth;
class Transform;

// The amounts one hit passed to a tank's damage entry, in call order. Two calls at most: a
// one-hit and a timed shield that are both up each take the hit.
struct HitCalls {
    std::array<int, 2> amounts{};
    int count = 0;

    void add(int amount) {
        if (count < static_cast<int>(amounts.size())) amounts[count++] = amount;
    }
    bool empty() const { return count == 0; }
    // Damage that actually reached the tank.
    int dealt() const;
};

// The shield objects a competitor's cannon holds while its shield skills run.
struct CompetitorShields {
    GameObject* oneHit = nullptr;  // `shield`
    GameObject* timed = nullptr;   // `shield2`
};

class ShieldRules {
public:
    // The player's tank: `shield1` takes one hit (and its object goes), `shield2` every hit.
    static HitCalls hitPlayer(TankHealth& health, int damage);
    // A competitor: its `shield` object takes one hit and is destroyed, `shield2` takes every hit.
    // `cause` is the projectile; zero calls pass it too, as they still count towards assists.
    static HitCalls hitCompetitor(CompetitorHealth& health, int damage, Transform* cause);

    // A beam deals one hit in its life: every call is made only while `checkFire` is clear and
    // then sets it, but a one-hit shield the beam touches is used up even after its hit.
    static HitCalls beamHitPlayer(TankHealth& health, int damage, bool& checkFire);
    static HitCalls beamHitCompetitor(CompetitorHealth& health, int damage, Transform* cause, bool& checkFire);

    // The shields of the competitor whose health this is, from the cannon on its turret (tank
    // root, first child the hull, the hull's second child the turret).
    static CompetitorShields shieldsOf(const CompetitorHealth& health);
    // The player's one-hit shield object, when the skill slots hold one.
    static GameObject* playerOneHitShield();
};

} // namespace ta
