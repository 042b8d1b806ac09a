// A sphere around the collider's centre; the largest axis of the object's scale scales it.
#pragma once
#include "platform/physics/Collider.h"

namespace ta {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    // A zero or negative radius is refused with a warning.
    void setRadius(float radius);

    std::unique_ptr<btConvexShape> makeShape(const glm::vec3& scale) const override;
    float minimumRadius(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace ta
