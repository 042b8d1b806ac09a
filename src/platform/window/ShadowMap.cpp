/*
 * Owns a depth-only framebuffer and its texture, and computes the light matrix used to draw into
 * it. A frame gets its matrix from fitLight(), draws the casters between begin() and end(), then
 * samples the result through bindTexture(). Both begin() and end() change the framebuffer binding,
 * the viewport and the polygon offset, so they belong in pairs. If the framebuffer cannot be
 * completed, valid() is false, and begin() must not be called, since handle 0 is the window.
 */
#include "platform/window/ShadowMap.h"

#include <cmath>

#include <GL/glcorearb.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Log.h"

namespace ta {

namespace {
constexpr float kMinRadius = 0.5f;
constexpr float kDepthSlope = 2.0f, kDepthUnits = 4.0f;  // keeps lit faces from shadowing themselves
} // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a shadow sampler return the outcome of comparing a reference depth with the stored
    // one: lit when the reference is less or equal.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off for this
    // framebuffer.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::warn("render", "no shadow map: its framebuffer is incomplete");
        glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

float ShadowMap::coveredWidth(const glm::vec3& lo, const glm::vec3& hi) {
    // The diameter of the sphere around the box, so the width does not change as the light turns.
    // A 6 x 8 x 0 box has diagonal 10 and gives 10; a single point gives 1 through kMinRadius.
    return 2.0f * std::max(glm::length(hi - lo) * 0.5f, kMinRadius);
}

glm::mat4 ShadowMap::fitLight(const glm::vec3& direction, const glm::vec3& lo, const glm::vec3& hi) {
    glm::vec3 d = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0, -1, 0);
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const float radius = coveredWidth(lo, hi) * 0.5f;
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // light uses z.
    const glm::vec3 up = std::abs(d.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(centre - d * (radius * 2.0f), centre, up);
    // The eye sits two radii from the centre, so the sphere covers depths from 1 to 3 radii.
    // Planes at 0.5 and 3.5 leave half a radius spare at each end: for radius 5, the sphere spans
    // 5 to 15 within 2.5 to 17.5.
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    return projection * view;
}

void ShadowMap::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask, so depth writes must be enabled when begin() is called.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kDepthSlope, kDepthUnits);
}

void ShadowMap::end(const glm::ivec2& viewport) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewport.x, viewport.y);
}

void ShadowMap::bindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

} // namespace ta
