/*
 * Turns lines, 3D texts and particles into coloured, textured triangles and sends them through one
 * shared QuadBatch. draw() sets the blend and depth state, opens the batch with the camera's
 * matrix, runs the three helpers and closes it; the helpers rely on that open batch and each sets
 * its own texture first. Nothing is sorted by distance, so overlapping effects blend in the order
 * they are submitted. The scene's depth must be in place beforehand.
 */
#include "platform/window/EffectsPass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GL/glcorearb.h>

#include "platform/Transform.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/GlFont.h"
#include "platform/window/GlTexture.h"
#include "platform/window/QuadBatch.h"
#include "platform/window/TextLayout.h"

namespace ta {

namespace {
// Compared with the length of a cross product in drawLine(), not with a distance between points.
constexpr float kMinSegment = 1e-5f;

// A soft round dot: full in the middle, fading to nothing at the rim.
std::vector<std::uint8_t> softDot(int size) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size) * size * 4);
    const float centre = (static_cast<float>(size) - 1.0f) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (centre + 0.5f);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            std::uint8_t* p = &pixels[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // The square root keeps the dot fuller than a linear fade: three quarters of the way
            // out, a is 0.25 but the alpha is half, stored as 128.
            p[3] = static_cast<std::uint8_t>(std::lround(255.0f * std::sqrt(a)));
        }
    return pixels;
}

// Same corner order as the quads below: bottom left, bottom right, top right, top left.
const glm::vec2 kUnitUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
} // namespace

// The batch and the font are borrowed and must outlive this object. A null font is allowed and
// only turns texts off.
EffectsPass::EffectsPass(QuadBatch& batch, const GlFont* font) : batch_(batch), font_(font) {
    const auto dot = softDot(kParticleTextureSize);
    particle_ = GlTexture::create(kParticleTextureSize, kParticleTextureSize, GlTexture::Format::Rgba, dot.data(), true);
}

EffectsPass::~EffectsPass() = default;

void EffectsPass::draw(const RenderWorld& world, const CameraView& camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);  // ribbons and texts are seen from both sides
    glEnable(GL_BLEND);
    // Alpha uses a factor of one for the source, so the target's alpha accumulates coverage
    // instead of being scaled by the source alpha twice.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_.begin(camera.viewProjection);
    // Depth is not written, so this order decides what lies on top: particles blend over texts,
    // and texts over lines.
    drawLines(world, camera);
    drawTexts(world);
    drawParticles(world, camera);
    batch_.end();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void EffectsPass::drawParticles(const RenderWorld& world, const CameraView& camera) {
    batch_.setTexture(particle_.get());
    for (const ParticleSystem* system : world.particleSystems()) {
        for (const Particle& p : system->particles()) {
            if (p.color.a <= 0.0f || p.size <= 0.0f) continue;
            const glm::vec3 centre = system->worldPosition(p);
            // Half the size along the camera's own axes makes the quad parallel to the screen
            // plane, whatever way the system itself is turned.
            const glm::vec3 r = camera.right * (p.size * 0.5f), u = camera.up * (p.size * 0.5f);
            const glm::vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
            batch_.quad(corners, kUnitUvs, p.color);
        }
    }
}

void EffectsPass::drawLines(const RenderWorld& world, const CameraView& camera) {
    batch_.setTexture(nullptr);
    for (const LineRenderer* line : world.lineRenderers()) drawLine(*line, camera);
}

void EffectsPass::drawLine(const LineRenderer& line, const CameraView& camera) {
    const std::vector<glm::vec3> points = line.worldPositions();
    if (points.size() < 2) return;
    // Width and colour run from start to end along the length, not by point count.
    std::vector<float> along(points.size(), 0.0f);
    // Running length up to each point. Points at 0, 1 and 4 on an axis give 0, 1 and 4, so the
    // middle one sits at t = 0.25, not 0.5; widths from 2 to 4 make it 2.5 wide there.
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    // When all points coincide the length is zero; dividing by one instead keeps t at 0.
    const float total = along.back() > 0 ? along.back() : 1.0f;
    const glm::vec4 tint = line.material().color();
    std::vector<glm::vec3> left(points.size()), right(points.size());
    std::vector<glm::vec4> colors(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Inner points take the direction between their two neighbours, which averages the bend;
        // the end points use their single segment.
        const glm::vec3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const glm::vec3 toEye = camera.position - points[i];
        // Perpendicular to both the line and the view direction, so the ribbon shows its full
        // width to the eye.
        glm::vec3 side = glm::cross(tangent, toEye);
        // The product vanishes when the line points straight at the eye or the neighbouring points
        // coincide. Normalising it would give NaN, so the camera's up stands in.
        if (glm::length(side) < kMinSegment) side = camera.up;
        const float t = along[i] / total;
        const float half = 0.5f * (line.startWidth() + (line.endWidth() - line.startWidth()) * t);
        side = glm::normalize(side) * half;
        left[i] = points[i] - side;
        right[i] = points[i] + side;
        colors[i] = (line.startColor() + (line.endColor() - line.startColor()) * t) * tint;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Neighbouring segments reuse the same left and right points at a joint, so the ribbon has
        // no gaps where it bends.
        const BatchVertex a{left[i], {0, 0}, colors[i]}, b{right[i], {1, 0}, colors[i]};
        const BatchVertex c{right[i + 1], {1, 1}, colors[i + 1]}, d{left[i + 1], {0, 1}, colors[i + 1]};
        batch_.triangle(a, b, c);
        batch_.triangle(a, c, d);
    }
}

void EffectsPass::drawTexts(const RenderWorld& world) {
    if (!font_) return;
    batch_.setTexture(&font_->texture());
    for (const TextMesh* text : world.textMeshes()) {
        if (text->text().empty() || text->color().a <= 0.0f) continue;
        const float pixels = static_cast<float>(text->fontSize());
        // The layout works in font pixels; this factor brings it to the object's local units
        // before toWorld applies the object's own placement and scale.
        const float unitsPerPixel = text->characterSize() * TextMesh::kWorldUnitsPerFontPixel;
        const glm::mat4 toWorld = text->transform().localToWorldMatrix();
        // The empty rectangle leaves the anchor to place the text around the object's origin.
        for (const GlyphQuad& q : TextLayout::place(font_->atlas(), text->text(), pixels, Rect{}, text->anchor(), false)) {
            auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x * unitsPerPixel, y * unitsPerPixel, 0.0f, 1.0f)); };
            const glm::vec3 corners[4] = {at(q.min.x, q.min.y), at(q.max.x, q.min.y), at(q.max.x, q.max.y), at(q.min.x, q.max.y)};
            // uvMin belongs to the quad's bottom left, so these follow the corners one for one.
            const glm::vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
            batch_.quad(corners, uvs, text->color());
        }
    }
}

} // namespace ta
