// Where a tank's parts sit under its root: the hull is the root's first child, the turret the
// hull's second (after the hull's mesh), and the cannon is the component on the turret. Every
// rule that reaches a tank's turret or cannon from its root goes through here.
#pragma once
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace ta {

class TankLayout {
public:
    TankLayout() = delete;

    static constexpr int kHullChild = 0;
    static constexpr int kTurretChild = 1;

    // Null when the tank has no such part.
    static Transform* hull(const Transform& root);
    static Transform* turret(const Transform& root);

    // The cannon component `Cannon` on the tank's turret, or null.
    template <class Cannon>
    static Cannon* cannon(const Transform& root) {
        Transform* t = turret(root);
        return t ? t->gameObject().getComponent<Cannon>() : nullptr;
    }
};

} // namespace ta
