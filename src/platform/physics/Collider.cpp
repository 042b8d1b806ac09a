/*
 * Keeps a collider's settings in step with the physics world: enabling registers it, and a changed
 * setting makes the world rebuild its Bullet parts. Outside a world the setters only store the
 * value, which is read when the collider joins.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ta {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (world_) world_->rebuildCollider(*this);
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
    shapeChanged();  // the world takes the new value when it rebuilds this collider's parts
}

void Collider::setCenter(const glm::vec3& center) {
    if (!isFinite(center)) return;
    center_ = center;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (world_) world_->rebuildCollider(*this);
}

void Collider::onEnable() { engine().service<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::onDestroy() {
    // Removal clears world_, so disabling, destroying and the destructor can follow one another
    // and only the first does the work.
    if (world_) world_->removeCollider(*this);
}

} // namespace ta
