/*
 * Keeps the points, widths and colours of a line and registers the component with RenderWorld
 * while it is enabled. Point access by index checks the range, and worldPositions() turns the
 * stored points into world space on demand. Setters only change stored values, so no call order is
 * needed among them, except that a point must exist before setPosition() can move it.
 */
#include "platform/effects/LineRenderer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderWorld.h"

namespace ta {

void LineRenderer::setPositionCount(int count) {
    if (count < 0) {
        Log::warn("effects", "line \"{}\": position count {} made 0", name(), count);
        count = 0;
    }
    // Growing keeps the old points and adds zeros; shrinking drops points from the end.
    points_.resize(static_cast<size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::setPosition(int index, const glm::vec3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::warn("effects", "line \"{}\": no position {} of {}", name(), index, positionCount());
        return;
    }
    points_[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::position(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::warn("effects", "line \"{}\": no position {} of {}", name(), index, positionCount());
        return glm::vec3(0.0f);
    }
    return points_[static_cast<size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::worldPositions() const {
    if (worldSpace_) return points_;
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    const glm::mat4 m = transform().localToWorldMatrix();
    // w = 1 makes the matrix apply its translation as well as rotation and scale.
    for (const glm::vec3& p : points_) out.emplace_back(m * glm::vec4(p, 1.0f));
    return out;
}

void LineRenderer::setWidth(float start, float end) {
    startWidth_ = std::max(start, 0.0f);
    endWidth_ = std::max(end, 0.0f);
}

void LineRenderer::setColors(const glm::vec4& start, const glm::vec4& end) {
    startColor_ = start;
    endColor_ = end;
}

void LineRenderer::onEnable() { engine().service<RenderWorld>().add(this); }
void LineRenderer::onDisable() {
    // Unlike onEnable(), this accepts that no RenderWorld exists, so disabling then does nothing.
    if (auto* world = engine().findService<RenderWorld>()) world->remove(this);
}

} // namespace ta
