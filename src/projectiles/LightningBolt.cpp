#include "projectiles/LightningBolt.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/effects/LineRenderer.h"

namespace ta {

namespace {
constexpr const char* kEndName = "LightningEnd";
constexpr const char* kLineName = "LightningLine";
} // namespace

// At start, so that the look the creator hands over right after creating the bolt is used.
void LightningBolt::start() {
    // Its line sits on a child, so that the beam's own line on this object stays the one found.
    GameObject* lineObject =
        lineLook ? engine().instantiate(lineLook, &transform()) : engine().createObject(kLineName, &transform());
    line_ = lineObject->getComponent<LineRenderer>();
    if (!line_) line_ = lineObject->addComponent<LineRenderer>();
    line_->setUseWorldSpace(true);
    line_->setPositionCount(kSegments + 1);
}

Transform& LightningBolt::endObject() {
    if (!end_) {
        if (Transform* existing = transform().find(kEndName))
            end_ = existing;
        else
            end_ = &engine().createObject(kEndName, &transform())->transform();
    }
    return *end_;
}

void LightningBolt::setEndPoint(const glm::vec3& worldPoint) { endObject().setPosition(worldPoint); }

glm::vec3 LightningBolt::endPoint() const { return end_ ? end_->position() : transform().position(); }

float LightningBolt::nextJitter() {
    rng_ = rng_ * 1664525u + 1013904223u;  // its own generator: the engine's draws stay untouched
    return (static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f) * kJitter;
}

void LightningBolt::lateUpdate() {
    if (!line_) return;
    const glm::vec3 from = transform().position();
    const glm::vec3 to = endPoint();
    std::vector<glm::vec3> points(kSegments + 1);
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        glm::vec3 p = from + (to - from) * t;
        if (i > 0 && i < kSegments) p += glm::vec3(nextJitter(), nextJitter(), nextJitter());
        points[i] = p;
    }
    line_->setPositions(std::move(points));
}

} // namespace ta
