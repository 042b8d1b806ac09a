// A flickering lightning line from its object to an end point, drawn beside a laser beam. The
// beams move its end point to whatever they hit; its jagged points change every frame. The line's
// look comes from its template.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class LineRenderer;

class LightningBolt : public Component {
public:
    static constexpr int kSegments = 8;
    static constexpr float kJitter = 0.25f;  // world units off the straight line, at most

    // The template of the line object, with its styled line; a plain line without one.
    Prefab lineLook;

    // The end object, made on first use as a child of the bolt.
    Transform& endObject();
    void setEndPoint(const glm::vec3& worldPoint);
    glm::vec3 endPoint() const;
    LineRenderer* line() const { return line_.get(); }

    void start() override;
    void lateUpdate() override;

private:
    float nextJitter();

    Ref<Transform> end_;
    Ref<LineRenderer> line_;
    std::uint32_t rng_ = 0x9E3779B9u;
};

} // namespace ta
