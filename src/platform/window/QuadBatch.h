// Gathers textured, coloured triangles (UI rectangles, glyphs, particles, line strips) and draws
// them in as few calls as the texture and clip changes allow.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace ta {

class GlTexture;
class ShaderProgram;

struct BatchVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

class QuadBatch {
public:
    // Needs a current GL context.
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts a run of drawing with one matrix (vertex positions to clip space).
    void begin(const glm::mat4& matrix);
    // Null draws with white (flat colours).
    void setTexture(const GlTexture* texture);
    const GlTexture* texture() const { return texture_; }
    // Screen pixels (origin bottom left) to clip to; none draws everywhere.
    void setClip(const std::optional<Rect>& clip);
    // Corners in order around the quad; uvs likewise.
    void quad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color);
    void triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    void flush();
    // Flushes and ends the run.
    void end();

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    std::unique_ptr<ShaderProgram> program_;
    std::unique_ptr<GlTexture> white_;
    unsigned vao_ = 0, buffer_ = 0;
    std::vector<BatchVertex> vertices_;
    const GlTexture* texture_ = nullptr;
    std::optional<Rect> clip_;
    glm::mat4 matrix_{1.0f};
    int drawCalls_ = 0;
};

} // namespace ta
