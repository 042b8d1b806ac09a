// Who fired a shot (a shell, a bomb, a beam, a plane and its bombs): the shot never strikes that
// tank. Its bodies ignore the tank's body for their whole life and its rays pass over the tank's
// colliders; a burst elsewhere still hurts the tank as the blast's own rules say. A strike on the
// shooter all the same is counted (a debug counter that stays 0) and logged.
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/physics/Physics.h"

namespace ta {

class Collider;
class GameObject;
class Transform;

class ShotBy : public Component {
public:
    Ref<GameObject> shooter;  // the tank's root

    // Marks `shot` as fired by the tank whose root is `tank` (nothing without a tank).
    static void mark(GameObject& shot, Transform* tank);
    // Marks `shot` as fired by whoever fired `from` (a plane's bomb), if anyone.
    static void markLike(GameObject& shot, const GameObject& from);
    // The tank that fired `shot`, or null.
    static GameObject* shooterOf(const GameObject& shot);
    // For a shot's rays: every collider but those of the tank that fired it.
    static ColliderFilter notShooter(const GameObject& shot);
    // Notes that `shot` struck `struck` (a tank's root): true, counted and logged, when that is
    // the tank that fired it.
    static bool noteStrike(const Transform* shot, const GameObject& struck);
    // Self-hits since the program started.
    static std::uint64_t selfHits();
};

} // namespace ta
