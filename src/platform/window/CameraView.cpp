#include "platform/window/CameraView.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace ta {

namespace {
constexpr float kProbeStep = 0.01f;

glm::vec3 toNdc(const glm::mat4& m, const glm::vec3& p) {
    const glm::vec4 c = m * glm::vec4(p, 1.0f);
    return glm::vec3(c) / c.w;
}
} // namespace

bool CameraView::outwardFacesClockwise(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& forward,
                                float distance) {
    // The sign of the Jacobian of world to normalised device coordinates: positive keeps the
    // right-hand rule, under which an outward face seen from the viewer (who looks along +z in
    // device space) winds clockwise.
    const glm::vec3 p = eye + forward * distance;
    const glm::vec3 o = toNdc(viewProjection, p);
    const glm::mat3 j(toNdc(viewProjection, p + glm::vec3(kProbeStep, 0, 0)) - o,
                      toNdc(viewProjection, p + glm::vec3(0, kProbeStep, 0)) - o,
                      toNdc(viewProjection, p + glm::vec3(0, 0, kProbeStep)) - o);
    return glm::determinant(j) > 0.0f;
}

CameraView CameraView::of(const Camera& camera) {
    CameraView v;
    v.view = camera.viewMatrix();
    v.projection = camera.projectionMatrix();
    v.viewProjection = v.projection * v.view;
    const Transform& t = camera.transform();
    v.position = t.position();
    v.forward = t.forward();
    v.right = t.right();
    v.up = t.up();
    const float probe = std::min(camera.nearClip() * 2.0f + 1.0f, (camera.nearClip() + camera.farClip()) * 0.5f);
    v.frontFacesClockwise = outwardFacesClockwise(v.viewProjection, v.position, v.forward, probe);
    return v;
}

} // namespace ta
