/*
 * Gathers vertices on the CPU and sends them to GL in one draw call per flush. quad() and
 * triangle() append to a shared list; begin(), setTexture() and setClip() first draw what is
 * pending, because those vertices were gathered under the old state. Triangles therefore reach GL
 * in the order they were added. Blend and depth state belong to the caller and must stay in place
 * until the flush, not merely until the quad is added.
 */
#include "platform/window/QuadBatch.h"

#include <cmath>
#include <cstddef>

#include <GL/glcorearb.h>

#include "platform/window/GlTexture.h"
#include "platform/window/ShaderProgram.h"

namespace ta {

namespace {
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// No discard of clear fragments: every blend the batch draws with leaves the target as it was
// for alpha 0, and a discard makes a software renderer's fragment work far slower.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}
} // namespace

QuadBatch::QuadBatch() {
    program_ = ShaderProgram::build("quads", kVertexShader, kFragmentShader);
    white_ = GlTexture::white();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at that moment in the vertex array, so this
    // binding has to come before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), reinterpret_cast<const void*>(offsetof(BatchVertex, color)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::begin(const glm::mat4& matrix) {
    flush();
    matrix_ = matrix;
    // Texture and clip return to none, so a run does not inherit them from the one before.
    texture_ = nullptr;
    clip_.reset();
}

void QuadBatch::setTexture(const GlTexture* texture) {
    // Quads with textures A, A, B, A cost three draws: the second A joins the first, while B and
    // the last A each force a flush.
    if (texture == texture_) return;
    flush();
    texture_ = texture;
}

void QuadBatch::setClip(const std::optional<Rect>& clip) {
    if (sameClip(clip, clip_)) return;
    flush();
    clip_ = clip;
}

void QuadBatch::quad(const glm::vec3 c[4], const glm::vec2 uv[4], const glm::vec4& color) {
    const BatchVertex v[4] = {{c[0], uv[0], color}, {c[1], uv[1], color}, {c[2], uv[2], color}, {c[3], uv[3], color}};
    // Two triangles share the diagonal from corner 0 to corner 2, which is why the corners must
    // run around the quad and not in rows.
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void QuadBatch::triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void QuadBatch::flush() {
    // Without a program the vertices are dropped, or the list would grow with each frame. An empty
    // flush issues no draw and is not counted.
    if (vertices_.empty() || !program_) {
        vertices_.clear();
        return;
    }
    program_->use();
    program_->set("uMatrix", matrix_);
    program_->set("uTexture", 0);
    (texture_ ? texture_ : white_.get())->bind(0);
    if (clip_) {
        glEnable(GL_SCISSOR_TEST);
        // Rounds outward so that partly covered pixels stay visible: a clip from 10.4 to 20.2
        // becomes 10 to 21, 11 pixels wide. An inverted clip gives size 0, as GL rejects negative
        // sizes.
        const glm::vec2 lo = glm::floor(clip_->min), hi = glm::ceil(clip_->max());
        glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(std::max(0.0f, hi.x - lo.x)),
                  static_cast<GLsizei>(std::max(0.0f, hi.y - lo.y)));
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Giving the buffer a new store each time lets the driver avoid waiting for a draw that still
    // reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    if (clip_) glDisable(GL_SCISSOR_TEST);
    drawCalls_++;
    vertices_.clear();
}

void QuadBatch::end() { flush(); }

} // namespace ta
