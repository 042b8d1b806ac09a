/*
 * Turns a radius, a full height and a local axis into a Bullet capsule. The setters store a usable
 * value and call shapeChanged(), upon which the world, if the collider is in one, asks makeShape()
 * for a new shape. The shape and minimumRadius() share scaledRadius(), so both agree.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/Log.h"

namespace ta {

namespace {
constexpr float kSmallestRadius = 1e-3f;
} // namespace

void CapsuleCollider::setRadius(float radius) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Log::warn("physics", "capsule radius {} of \"{}\" refused", radius, name());
        return;
    }
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    if (!(height > 0.0f) || !std::isfinite(height)) {
        Log::warn("physics", "capsule height {} of \"{}\" refused", height, name());
        return;
    }
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(Axis axis) {
    direction_ = axis;
    shapeChanged();
}

float CapsuleCollider::scaledRadius(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, s[i]);
    // Radius 0.5 along Y at scale (2, 3, -4) gives 0.5 * 4 = 2; the floor keeps a zero scale from
    // giving a zero radius.
    return std::max(radius_ * across, kSmallestRadius);
}

float CapsuleCollider::scaledHeight(const glm::vec3& scale) const {
    return height_ * std::abs(scale[static_cast<int>(direction_)]);
}

std::unique_ptr<btConvexShape> CapsuleCollider::makeShape(const glm::vec3& scale) const {
    // Height 2 and radius 0.5 leave 1 of straight part; at scale (3, 1, 3) the radius is 1.5 and 2
    // - 3 is cut to 0.
    const float r = scaledRadius(scale);
    // Bullet's height is the straight part between the caps; a short capsule is a sphere.
    const float straight = std::max(scaledHeight(scale) - 2.0f * r, 0.0f);
    switch (direction_) {
    case Axis::X: return std::make_unique<btCapsuleShapeX>(r, straight);
    case Axis::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
    case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

float CapsuleCollider::minimumRadius(const glm::vec3& scale) const { return scaledRadius(scale); }

} // namespace ta
