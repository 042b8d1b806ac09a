/*
 * Converts between world space and screen pixels, working from the transform, the lens settings
 * and the Screen service afresh on each call, so a moved camera or resized screen needs no update
 * step. worldToScreenPoint goes through the view and projection matrices, while screenToWorldPoint
 * undoes that with plain trigonometry, so a change to one path must be matched in the other.
 * screenPointToRay builds on screenToWorldPoint. While enabled, a camera is registered with the
 * RenderWorld, whose list main searches.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Screen.h"

namespace ta {

namespace {
constexpr float kMinFieldOfView = 0.01f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinClip = 1e-4f;
} // namespace

void Camera::setFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(degrees >= kMinFieldOfView && degrees <= kMaxFieldOfView)) {
        Log::warn("render", "field of view {} out of range, kept {}", degrees, fieldOfView_);
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::setOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0)) {
        Log::warn("render", "orthographic size {} refused", halfHeight);
        return;
    }
    orthographicSize_ = halfHeight;
}

void Camera::setClipPlanes(float nearClip, float farClip) {
    // A far plane beyond the near one keeps both projections from dividing by a zero depth range.
    if (!(nearClip >= kMinClip && farClip > nearClip)) {
        Log::warn("render", "clip planes {} to {} refused", nearClip, farClip);
        return;
    }
    near_ = nearClip;
    far_ = farClip;
}

glm::vec2 Camera::screenSize() const {
    const Screen& screen = engine().service<Screen>();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

float Camera::aspect() const {
    const glm::vec2 s = screenSize();
    return s.x / s.y;
}

glm::mat4 Camera::viewMatrix() const {
    // With the scale left out, view z is a true world distance, which worldToScreenPoint returns
    // as it is.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().position()) *
                                    glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, near_, far_);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect(), near_, far_);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    const glm::vec2 size = screenSize();
    // Only perspective gets here, since w is view z there and 1 in orthographic; the screen centre
    // replaces a division by zero.
    if (std::abs(clip.w) < 1e-12f) return {size * 0.5f, view.z};  // on the camera's own plane
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels: 0.5 across a 1280 pixel width gives (0.25 + 0.5) * 1280 = 960.
    return {(ndc * 0.5f + 0.5f) * size, view.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 ndc = glm::vec2(screen) / screenSize() * 2.0f - 1.0f;
    glm::vec2 halfExtent;  // half width and height of the view at that distance
    if (orthographic_) halfExtent = {orthographicSize_ * aspect(), orthographicSize_};
    else {
        // The view widens with distance: at 60 degrees and z = 10, h is 10 * tan(30°), about 5.77.
        const float h = screen.z * std::tan(glm::radians(fieldOfView_) * 0.5f);
        halfExtent = {h * aspect(), h};
    }
    const glm::vec3 local(ndc * halfExtent, screen.z);
    return transform().position() + transform().rotation() * local;
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 origin = screenToWorldPoint({screen, near_});
    // Perspective rays fan out from the camera's position through the near plane point;
    // orthographic rays all run parallel to forward.
    const glm::vec3 direction = orthographic_ ? transform().forward() : glm::normalize(origin - transform().position());
    return {origin, direction};
}

Camera* Camera::main() {
    if (!Engine::hasCurrent()) return nullptr;
    const RenderWorld* world = Engine::current().findService<RenderWorld>();
    if (!world) return nullptr;
    const std::vector<Camera*> all = world->cameras();
    // The list is in ascending depth, so the lowest depth wins among several tagged cameras, and
    // in the fallback too.
    for (Camera* c : all)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

void Camera::onEnable() { engine().service<RenderWorld>().add(this); }
void Camera::onDisable() {
    if (auto* world = engine().findService<RenderWorld>()) world->remove(this);
}

} // namespace ta
