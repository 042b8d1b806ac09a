/*
 * Checks and stores a box's size and turns it, scaled, into a Bullet shape; a refused size leaves
 * the old one in place.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"

#include "platform/Log.h"

namespace ta {

namespace {
// Bullet rounds box corners by the margin; keep it small so that queries match the box.
constexpr float kBoxMargin = 0.01f;
} // namespace

void BoxCollider::setSize(const glm::vec3& size) {
    // Written as a negated test so that NaN, which fails these comparisons, is refused too.
    if (!(size.x > 0 && size.y > 0 && size.z > 0) || !isFinite(size)) {
        Log::warn("physics", "box size ({}, {}, {}) of \"{}\" refused", size.x, size.y, size.z, name());
        return;
    }
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btConvexShape> BoxCollider::makeShape(const glm::vec3& scale) const {
    // Half extents stay at 0.02 or more: a scaled size of 0.01 gives 0.005, raised to 0.02.
    const glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(kBoxMargin * 2.0f));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    box->setMargin(kBoxMargin);
    return box;
}

float BoxCollider::minimumRadius(const glm::vec3& scale) const {
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    return std::min({half.x, half.y, half.z});
}

} // namespace ta
