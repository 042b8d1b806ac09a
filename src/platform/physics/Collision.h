// What a collision hook is told about the other side of a solid contact.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace ta {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // points from the other collider towards this one
    float separation = 0.0f;              // negative while the two overlap
};

struct Collision {
    Ref<Collider> collider;     // the other collider
    Ref<Rigidbody> rigidbody;   // the other collider's body; null for a static collider
    Ref<GameObject> gameObject; // the other body's object, else the other collider's object
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};  // other side's velocity minus this side's
};

} // namespace ta
