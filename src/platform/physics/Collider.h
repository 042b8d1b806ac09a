// Base of the box, sphere and capsule colliders. A collider joins the physics world when it is
// enabled and leaves it when disabled or destroyed; without a Rigidbody on its object or a parent
// it is a static collision object.
#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

class btCollisionObject;
class btConvexShape;

namespace ta {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    // Switching at runtime ends solid contacts and starts trigger contacts from the next step.
    void setIsTrigger(bool trigger);

    // Offset of the shape from the object's origin, in the object's local space.
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);

    // How much of the speed into a surface comes back out of it, 0 to 1. A contact bounces with the
    // larger value of the two sides, so a bouncy bomb bounces off a plain floor.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const { return body_; }
    bool inWorld() const { return world_ != nullptr; }
    // Creation-order number used to keep contact and query results in a stable order.
    std::uint32_t serial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The shape with the object's world scale baked in. Public for the world and benchmarks.
    virtual std::unique_ptr<btConvexShape> makeShape(const glm::vec3& scale) const = 0;
    // Half the smallest extent of the scaled shape: moving farther than this in one step needs a sweep.
    virtual float minimumRadius(const glm::vec3& scale) const = 0;

protected:
    // Subclasses call this when a size changes so that the world rebuilds the shape.
    void shapeChanged();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    float bounciness_ = 0.0f;

    // Owned by the physics world while the collider is in it.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btConvexShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static collider or trigger following its body
    glm::vec3 builtScale_{1.0f};
    glm::vec3 localPosition_{0.0f};              // pose relative to the body (or world when static)
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastPosition_{0.0f};               // world pose last written to a static object
    glm::quat lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t seenChange_ = 0;               // the transform's change count at that write
    float minRadius_ = 0.0f;
    float boundingRadius_ = 0.0f;                // around the shape's own centre
    std::uint32_t serial_ = 0;
    std::uint64_t registration_ = 0;             // when it last joined the world
    int compoundIndex_ = -1;                     // child index in the body's shape, -1 when not in it
};

} // namespace ta
