// Small builders and a contact recorder shared by the physics tests.
#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ta::testing {

// Records "<hook>:<other object's name>" for every contact hook it receives.
class ContactLog : public Component {
public:
    // Kept in the order the hooks arrive, so a test can compare the whole list as well as count
    // entries.
    std::vector<std::string> events;
    // Filled on enter only, so an index here follows the order of collision enters and does not
    // match an index in events.
    std::vector<Collision> collisions;
    // Off by default, so events holds just enters and exits and an exact list comparison is not
    // upset by how many steps a contact lasts.
    bool keepStays = false;

    // Needs the full string, hook and name together; each comparison adds 0 or 1 to the total.
    int count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
    int countPrefix(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the string. An empty
        // prefix therefore counts every event.
        for (const auto& x : events) n += x.rfind(prefix, 0) == 0;
        return n;
    }
    void onCollisionEnter(const Collision& c) override {
        events.push_back("collisionEnter:" + c.collider->name());
        collisions.push_back(c);
    }
    void onCollisionStay(const Collision& c) override {
        if (keepStays) events.push_back("collisionStay:" + c.collider->name());
    }
    void onCollisionExit(const Collision& c) override { events.push_back("collisionExit:" + c.collider->name()); }
    void onTriggerEnter(Collider& c) override { events.push_back("triggerEnter:" + c.name()); }
    void onTriggerStay(Collider& c) override {
        if (keepStays) events.push_back("triggerStay:" + c.name());
    }
    void onTriggerExit(Collider& c) override { events.push_back("triggerExit:" + c.name()); }
};

// No Rigidbody is added, which is what makes the box static. The object is returned so that a
// caller can go on to rotate it, make it a trigger or attach a log.
inline GameObject* staticBox(Engine& engine, const std::string& name, const glm::vec3& position,
                             const glm::vec3& size, int layer = 0) {
    GameObject* o = engine.createObject(name);
    o->setLayer(layer);
    o->transform().setPosition(position);
    o->addComponent<BoxCollider>()->setSize(size);
    return o;
}

// The body keeps its default settings; floatingBall builds on this and then turns gravity off.
inline GameObject* ball(Engine& engine, const std::string& name, const glm::vec3& position, float radius,
                        bool trigger = false) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(position);
    auto* s = o->addComponent<SphereCollider>();
    s->setRadius(radius);
    s->setIsTrigger(trigger);
    o->addComponent<Rigidbody>();
    return o;
}

// A static trigger box, the zone a hazard or a pickup is.
inline GameObject* triggerZone(Engine& engine, const std::string& name, const glm::vec3& position,
                               const glm::vec3& size) {
    GameObject* o = staticBox(engine, name, position, size);
    o->getComponent<BoxCollider>()->setIsTrigger(true);
    return o;
}

// A solid ball whose body ignores gravity: it stays where it is put.
inline GameObject* floatingBall(Engine& engine, const std::string& name, const glm::vec3& position, float radius) {
    GameObject* o = ball(engine, name, position, radius);
    o->getComponent<Rigidbody>()->setUseGravity(false);
    return o;
}

constexpr double kFrame = 1.0 / 60.0;

} // namespace ta::testing
