/*
 * Keeps a body's settings in the component and passes them on to the physics world and its Bullet
 * body. Settings such as mass, the kinematic switch and constraints are stored first and then, if
 * the component has a world, applied by having the world rebuild the body. Velocities live in the
 * Bullet body while there is one and in saved fields otherwise. Moves are only recorded as
 * pending, while forces go straight to the Bullet body and are dropped when there is none.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace ta {

namespace {
// Bullet divides by mass, so the modes that ignore mass are multiplied by it first: an
// acceleration of 2 on a mass of 5 becomes a force of 10, and 10 / 5 gives 2 again.
btVector3 forceToApply(const glm::vec3& f, ForceMode mode, float mass) {
    return toBullet(mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? f * mass : f);
}
// Impulses change the velocity at once; the other modes add to a force that acts over the next
// simulation step.
bool isImmediate(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
} // namespace

Rigidbody::Rigidbody() = default;

// The world keeps raw pointers to its bodies, so this one must be out before its memory goes.
Rigidbody::~Rigidbody() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::onEnable() { engine().service<PhysicsWorld>().addBody(*this); }

void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::ignoreCollisionsWith(Rigidbody* other) { engine().service<PhysicsWorld>().ignoreCollisions(*this, other); }

void Rigidbody::setMass(float mass) {
    // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::warn("physics", "mass {} of \"{}\" refused; kept {}", mass, name(), mass_);
        return;
    }
    mass_ = mass;
    if (world_) world_->rebuildBody(*this);
}

void Rigidbody::setDrag(float drag) {
    if (!(drag >= 0.0f)) {
        Log::warn("physics", "drag {} of \"{}\" refused", drag, name());
        return;
    }
    drag_ = drag;
}

void Rigidbody::setAngularDrag(float drag) {
    if (!(drag >= 0.0f)) {
        Log::warn("physics", "angular drag {} of \"{}\" refused", drag, name());
        return;
    }
    angularDrag_ = drag;
}

void Rigidbody::setIsKinematic(bool kinematic) {
    // Setting the same value again must not cost a rebuild.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (world_) world_->rebuildBody(*this);
}

void Rigidbody::setUseGravity(bool gravity) {
    useGravity_ = gravity;
    if (world_) world_->applyGravity(*this);
}

void Rigidbody::setConstraints(std::uint32_t constraints) {
    // Bits outside kFreezeAll are dropped.
    constraints_ = constraints & kFreezeAll;
    if (world_) world_->rebuildBody(*this);
}

glm::vec3 Rigidbody::velocity() const { return body_ ? toGlm(body_->getLinearVelocity()) : savedVelocity_; }

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (!isFinite(v)) {
        Log::warn("physics", "non-finite velocity for \"{}\" ignored", name());
        return;
    }
    if (body_) body_->setLinearVelocity(toBullet(v));
    else savedVelocity_ = v;
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? toGlm(body_->getAngularVelocity()) : savedAngularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& v) {
    if (!isFinite(v)) {
        Log::warn("physics", "non-finite angular velocity for \"{}\" ignored", name());
        return;
    }
    if (body_) body_->setAngularVelocity(toBullet(v));
    else savedAngularVelocity_ = v;
}

glm::vec3 Rigidbody::position() const {
    // The Bullet pose wins over the transform while a body exists, so the two can differ between
    // steps.
    return body_ ? toGlm(body_->getWorldTransform().getOrigin()) : transform().position();
}

glm::quat Rigidbody::rotation() const {
    return body_ ? toGlm(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::movePosition(const glm::vec3& p) {
    if (!isFinite(p)) {
        Log::warn("physics", "movePosition of \"{}\" to a non-finite point ignored", name());
        return;
    }
    // A second call before the pending move is used replaces the first, and position() does not
    // change here.
    pendingPosition_ = p;
}

void Rigidbody::moveRotation(const glm::quat& q) {
    // The dot product is the squared length, so anything shorter than 1e-6 is refused: normalising
    // it would divide by almost zero.
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w) ||
        glm::dot(q, q) < 1e-12f) {
        Log::warn("physics", "moveRotation of \"{}\" to an unusable rotation ignored", name());
        return;
    }
    pendingRotation_ = glm::normalize(q);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (!isFinite(force)) {
        Log::warn("physics", "non-finite force on \"{}\" ignored", name());
        return;
    }
    // Unlike a velocity, a force given without a Bullet body is not saved for later.
    if (!body_ || isKinematic_) return;
    const btVector3 f = forceToApply(force, mode, mass_);
    if (isImmediate(mode)) body_->applyCentralImpulse(f);
    else body_->applyCentralForce(f);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (!isFinite(torque)) {
        Log::warn("physics", "non-finite torque on \"{}\" ignored", name());
        return;
    }
    if (!body_ || isKinematic_) return;
    // Torque modes that ignore mass scale by the body's inertia about the axis instead.
    btVector3 t = toBullet(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Dividing by the inverse inertia multiplies by the inertia: 3 with an inverse of 0.5
        // becomes 6. An inverse of zero means the axis cannot turn, so it gets no torque instead
        // of a division by zero.
        const btVector3 inv = body_->getInvInertiaDiagLocal();
        t = btVector3(inv.x() > 0 ? t.x() / inv.x() : 0, inv.y() > 0 ? t.y() / inv.y() : 0,
                      inv.z() > 0 ? t.z() / inv.z() : 0);
    }
    if (isImmediate(mode)) body_->applyTorqueImpulse(t);
    else body_->applyTorque(t);
}

void Rigidbody::addExplosionForce(float force, const glm::vec3& centre, float radius, ForceMode mode) {
    // A negative force passes and pulls towards the centre.
    if (!(radius > 0.0f) || !std::isfinite(force) || !isFinite(centre)) {
        Log::warn("physics", "explosion on \"{}\" needs a finite force and centre and a positive radius", name());
        return;
    }
    if (!body_ || isKinematic_) return;
    const glm::vec3 offset = position() - centre;
    const float distance = glm::length(offset);
    if (distance >= radius) return;
    // At the very centre there is no direction away: push straight up.
    const glm::vec3 away = distance > 1e-6f ? offset / distance : glm::vec3(0, 1, 0);
    // The push fades linearly to zero at the radius: force 100, radius 10 and distance 4 give 60.
    // It acts through the centre of mass, so it adds no spin.
    addForce(away * (force * (1.0f - distance / radius)), mode);
}

} // namespace ta
