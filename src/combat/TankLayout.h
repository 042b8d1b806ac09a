// Where a tank's parts sit under its root: the hull is the root's first child, the turret the
// hull's second (after the hull's mesh), the cannon is the component on the turret, and each
// part's mesh is its first child. Every rule that reaches a tank's parts goes through here.
#pragma once
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace ta {

class MeshRenderer;

class TankLayout {
public:
    TankLayout() = delete;

    static constexpr int kHullChild = 0;
    static constexpr int kTurretChild = 1;

    // Null when the tank has no such part.
    static Transform* hull(const Transform& root);
    static Transform* turret(const Transform& root);
    // The mesh object of a part (the hull, the turret), or null.
    static Transform* meshObject(const Transform* part);
    static MeshRenderer* mesh(const Transform* part);

    // The cannon component `Cannon` on the tank's turret, or null.
    template <class Cannon>
    static Cannon* cannon(const Transform& root) {
        Transform* t = turret(root);
        return t ? t->gameObject().getComponent<Cannon>() : nullptr;
    }
};

} // namespace ta
