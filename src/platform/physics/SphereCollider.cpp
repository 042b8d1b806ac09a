/*
 * Turns a radius and an object's scale into a Bullet sphere, and reports radius changes through
 * shapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/Log.h"

namespace ta {

namespace {
float largestAxis(const glm::vec3& scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}
constexpr float kSmallestRadius = 1e-3f;
} // namespace

void SphereCollider::setRadius(float radius) {
    // The negated comparison also catches NaN; isfinite then stops infinity.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Log::warn("physics", "sphere radius {} of \"{}\" refused", radius, name());
        return;
    }
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btConvexShape> SphereCollider::makeShape(const glm::vec3& scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; a zero scale gives the floor, 0.001, which
    // minimumRadius leaves out.
    return std::make_unique<btSphereShape>(std::max(radius_ * largestAxis(scale), kSmallestRadius));
}

float SphereCollider::minimumRadius(const glm::vec3& scale) const { return radius_ * largestAxis(scale); }

} // namespace ta
