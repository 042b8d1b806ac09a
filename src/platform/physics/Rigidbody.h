// A simulated body: the colliders on its object and on children without a body of their own
// move with it. It joins the physics world when enabled and leaves it when disabled or destroyed.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace ta {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,          // newtons, over the step, mass-dependent
    Acceleration,   // over the step, ignores mass
    Impulse,        // at once, mass-dependent
    VelocityChange  // at once, ignores mass
};

// Axes a body may not move along or turn about.
enum RigidbodyConstraints : std::uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);  // zero or negative: refused with a warning
    // Linear and angular drag slow the body by 1 / (1 + drag * dt) each step.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool isKinematic() const { return isKinematic_; }
    // A kinematic body is moved only by its transform and movePosition/moveRotation.
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool gravity);
    std::uint32_t constraints() const { return constraints_; }
    void setConstraints(std::uint32_t constraints);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const glm::vec3& velocity);

    // World pose of the body (the simulated one, between steps the last step's).
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Moves the body at the next step. A kinematic body sweeps there and pushes what it meets. A
    // dynamic body turns at once, then slides there: it stops at solid colliders and other bodies
    // in its way, runs on along their surface, and keeps its velocity.
    // Moving the transform of a dynamic body works the same way when the new place still overlaps
    // the old one (a step of driving); a longer jump places the body there without a sweep.
    void movePosition(const glm::vec3& position);
    void moveRotation(const glm::quat& rotation);

    // Forces are ignored by kinematic bodies and by bodies outside the world.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from `centre` with `force` falling off linearly to zero at `radius`.
    void addExplosionForce(float force, const glm::vec3& centre, float radius, ForceMode mode = ForceMode::Force);

    // This body's colliders never touch `other`'s, for this body's life (null: they touch again):
    // a shell passes through the tank that fired it. Queries still see both.
    void ignoreCollisionsWith(Rigidbody* other);
    // Whether either of the two ignores the other.
    static bool ignoring(const Rigidbody& a, const Rigidbody& b) {
        return (a.ignoredSerial_ != 0 && a.ignoredSerial_ == b.serial_) || (b.ignoredSerial_ != 0 && b.ignoredSerial_ == a.serial_);
    }

    bool inWorld() const { return world_ != nullptr; }
    const std::vector<Collider*>& colliders() const { return colliders_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    std::uint32_t constraints_ = kConstraintsNone;

    // Owned by the physics world while the body is in it.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> placeholder_;  // shape of a body with no collider
    std::vector<Collider*> colliders_;               // every collider moving with this body
    std::vector<Collider*> shapeMembers_;            // those inside body_'s own shape, by child index
    bool triggerShape_ = false;                      // body_'s shape holds triggers only
    std::optional<glm::vec3> pendingPosition_;
    std::optional<glm::quat> pendingRotation_;
    glm::vec3 lastPosition_{0.0f};                   // transform pose last written by the world
    glm::quat lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 savedVelocity_{0.0f};                  // set while outside the world, applied on entry
    glm::vec3 savedAngularVelocity_{0.0f};
    bool teleported_ = false;                        // placed by a transform jump in this step
    bool turned_ = false;                            // turned by a move in this step
    std::uint32_t serial_ = 0;
    std::uint32_t ignoredSerial_ = 0;                // the body whose colliders this one never touches
};

} // namespace ta
