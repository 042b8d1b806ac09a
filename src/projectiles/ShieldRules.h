// Shield absorption, written once for every damaging object: a tank under an active shield gets
// zero-damage calls instead of the hit, and a one-hit shield is used up by the hit it absorbs.
#pragma once
#include <array>

namespace ta {

class GameObject;
class HitTarget;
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

class ShieldRules {
public:
    // One hit of `damage` on `target`: the one-hit shield takes it (and goes), the timed shield
    // takes every hit. `cause` is the projectile; zero calls pass it too, as they still count
    // towards assists.
    static HitCalls hit(HitTarget& target, int damage, Transform* cause);

    // A beam deals one hit in its life: every call is made only while `checkFire` is clear and
    // then sets it, but a one-hit shield the beam touches is used up even after its hit.
    static HitCalls beamHit(HitTarget& target, int damage, Transform* cause, bool& checkFire);
    // The beam on whatever it touched: the player's tank, or a competitor of the deathmatch or of
    // a campaign level; anything else is not hurt.
    static HitCalls beamHitObject(GameObject& touched, int damage, Transform* cause, bool& checkFire);
};

} // namespace ta
