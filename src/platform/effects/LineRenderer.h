// A line through a list of points (a laser beam), with a width and colour from start to end.
// Points are world positions, or local to the object with useWorldSpace off.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace ta {

class LineRenderer : public Component {
public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    // New points start at the origin.
    void setPositionCount(int count);
    const std::vector<glm::vec3>& positions() const { return points_; }
    void setPositions(std::vector<glm::vec3> points) { points_ = std::move(points); }
    // Out of range: a warning and nothing changes (or the origin is returned).
    void setPosition(int index, const glm::vec3& p);
    glm::vec3 position(int index) const;
    // The points in world space.
    std::vector<glm::vec3> worldPositions() const;

    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool on) { worldSpace_ = on; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float start, float end);
    const glm::vec4& startColor() const { return startColor_; }
    const glm::vec4& endColor() const { return endColor_; }
    void setColors(const glm::vec4& start, const glm::vec4& end);
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    void onEnable() override;
    void onDisable() override;

private:
    std::vector<glm::vec3> points_;
    bool worldSpace_ = true;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    glm::vec4 startColor_{1.0f}, endColor_{1.0f};
    Material material_{"Line"};
};

} // namespace ta
