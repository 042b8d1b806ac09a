// A capsule along one local axis: height is the full length, caps included.
#pragma once
#include "platform/physics/Collider.h"

namespace ta {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis direction() const { return direction_; }
    // Zero or negative sizes are refused with a warning.
    void setRadius(float radius);
    void setHeight(float height);
    void setDirection(Axis axis);

    std::unique_ptr<btConvexShape> makeShape(const glm::vec3& scale) const override;
    float minimumRadius(const glm::vec3& scale) const override;

private:
    float scaledRadius(const glm::vec3& scale) const;
    float scaledHeight(const glm::vec3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

} // namespace ta
