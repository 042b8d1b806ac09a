// A camera: perspective (vertical field of view) or orthographic (half height), looking along its
// transform's +Z with +Y up. Converts between world points and screen pixels (origin bottom left).
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/render/Ray.h"

namespace ta {

class Camera : public Component {
public:
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight);
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void setClipPlanes(float nearClip, float farClip);
    const glm::vec4& backgroundColor() const { return background_; }
    void setBackgroundColor(const glm::vec4& rgba) { background_ = rgba; }
    // Cameras draw in ascending depth; a later one draws over an earlier one.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

    // Width over height of the screen this camera draws to.
    float aspect() const;
    // World to camera space: +Z forward, +Y up, +X right (the transform's scale is ignored).
    glm::mat4 viewMatrix() const;
    // Camera space to clip space (OpenGL depth range -1..1, +Z into the screen).
    glm::mat4 projectionMatrix() const;

    // x, y in screen pixels; z is the distance in front of the camera along its forward axis
    // (negative behind it).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // A screen point (pixels) with z the distance in front of the camera, back to world space.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the camera through a screen point, starting on the near plane.
    Ray screenPointToRay(const glm::vec2& screen) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null with none.
    static Camera* main();

    void onEnable() override;
    void onDisable() override;

private:
    glm::vec2 screenSize() const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.0f};
    int depth_ = 0;
};

} // namespace ta
