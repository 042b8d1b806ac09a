// The shell tests' battlefield with the arena hazards made by hand: each hazard a small body with
// its collider and component, struck by a call or flown through the physics step.
#pragma once
#include "../projectiles/ShellArena.h"

#include "maps/BigFireTrap3.h"
#include "maps/BombTrap4.h"
#include "maps/Meteorites.h"
#include "maps/TrapBullet6.h"
#include "maps/Stones.h"
#include "platform/physics/Collision.h"

namespace ta::shelltest {

class HazardArena : public ShellArena {
protected:
    // A hazard hanging still at `position`, its start not run until the next frame.
    template <class Hazard>
    Hazard* hazard(const glm::vec3& position, const std::string& tag = "Untagged") {
        GameObject* h = engine.createObject("Hazard");
        h->setTag(tag);
        h->transform().setPosition(position);
        auto* sphere = h->addComponent<SphereCollider>();
        sphere->setRadius(0.2f);
        sphere->setIsTrigger(std::is_same_v<Hazard, Meteorites> || std::is_same_v<Hazard, BombTrap4> ||
                             std::is_same_v<Hazard, TrapBullet6>);
        auto* body = h->addComponent<Rigidbody>();
        body->setUseGravity(false);
        body->setIsKinematic(true);
        return h->addComponent<Hazard>();
    }

    static void collide(HazardBlast& hazard, Collider& with) {
        Collision c;
        c.collider = &with;
        c.gameObject = &with.gameObject();
        hazard.onCollisionEnter(c);
    }

    // The struck object's contact of its kind: trigger entry or collision.
    static void strike(HazardBlast& hazard, Collider& with) {
        if (hazard.traits().contact == HazardContact::Trigger) hazard.onTriggerEnter(with);
        else collide(hazard, with);
    }
};

} // namespace ta::shelltest
