// An axis-aligned box in the object's local space.
#pragma once
#include "platform/physics/Collider.h"

namespace ta {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    // Negative or zero sizes are refused with a warning.
    void setSize(const glm::vec3& size);

    std::unique_ptr<btConvexShape> makeShape(const glm::vec3& scale) const override;
    float minimumRadius(const glm::vec3& scale) const override;

private:
    glm::vec3 size_{1.0f};
};

} // namespace ta
