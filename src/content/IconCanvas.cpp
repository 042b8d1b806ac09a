/*
 * Paints shapes by signed distance. Each public shape works out its bounding box and a function
 * giving the distance to its outline, negative inside, and passes both to paint, which turns
 * distance into pixel coverage and blends the colour over what is there. Calls therefore stack in
 * order, later shapes on top. Colours are kept as floats with straight alpha in rgba_ until pixels
 * converts them to bytes.
 */
#include "content/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace ta {

namespace {

float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Projects p onto the segment and clamps to its ends, which is what gives lines round caps. If a
// and b coincide, t is 0 and the result is the plain distance to that point, with no division by
// zero.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float boxDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float r) {
    const glm::vec2 centre = (min + max) * 0.5f;
    // The box is shrunk by the corner radius here and the radius is taken off the distance at the
    // end, which grows it back with round corners. The radius should be at most half the shorter
    // side.
    const glm::vec2 half = (max - min) * 0.5f - glm::vec2(r);
    const glm::vec2 q = glm::abs(p - centre) - half;
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float triangleDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float edges = std::min({segmentDistance(p, a, b), segmentDistance(p, b, c), segmentDistance(p, c, a)});
    // All three cross products share a sign when p is inside, so corners may be given in either
    // winding.
    const float s1 = cross2(b - a, p - a), s2 = cross2(c - b, p - b), s3 = cross2(a - c, p - c);
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -edges : edges;
}

} // namespace

IconCanvas::IconCanvas(int size) : size_(size), rgba_(static_cast<size_t>(size) * static_cast<size_t>(size), glm::vec4(0.0f)) {}

// Defined here and not in the header because only this file's shapes instantiate it.
template <class Distance>
void IconCanvas::paint(const glm::vec4& color, glm::vec2 boundsMin, glm::vec2 boundsMax, Distance distance) {
    const float pixel = 1.0f / static_cast<float>(size_);
    // Only the pixels the shape can reach, with a pixel of edge around it.
    auto first = [&](float v) { return std::clamp(static_cast<int>(std::floor(v / pixel)) - 1, 0, size_); };
    // The upper bound is exclusive. With size 64, bounds from 0.5 to 0.75 give pixels 31 to 48;
    // clamping cuts off whatever lies beyond the canvas.
    auto last = [&](float v) { return std::clamp(static_cast<int>(std::ceil(v / pixel)) + 1, 0, size_); };
    for (int y = first(boundsMin.y); y < last(boundsMax.y); ++y)
        for (int x = first(boundsMin.x); x < last(boundsMax.x); ++x) {
            // Distance is sampled at the pixel's centre, hence the half.
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
            // An outline through the centre gives coverage 0.5; half a pixel inside gives 1 and
            // half a pixel outside gives 0, scaled by the colour's alpha.
            const float coverage = std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f) * color.a;
            if (coverage <= 0.0f) continue;
            glm::vec4& dst = rgba_[static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)];
            // Coverage is above 0 here, so outA is too and the division below is defined. Dividing
            // by it keeps the stored colour unmultiplied: red at 0.5 over an empty pixel stays
            // full red with alpha 0.5.
            const float outA = coverage + dst.a * (1.0f - coverage);
            const glm::vec3 rgb = (glm::vec3(color) * coverage + glm::vec3(dst) * dst.a * (1.0f - coverage)) / outA;
            dst = glm::vec4(rgb, outA);
        }
}

void IconCanvas::disc(glm::vec2 centre, float radius, const glm::vec4& color) {
    paint(color, centre - radius, centre + radius, [&](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

void IconCanvas::ring(glm::vec2 centre, float radius, float width, const glm::vec4& color) {
    const float reach = radius + width * 0.5f;
    paint(color, centre - reach, centre + reach,
          [&](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; });
}

void IconCanvas::arc(glm::vec2 centre, float radius, float width, float fromDegrees, float toDegrees,
                     const glm::vec4& color) {
    const float from = glm::radians(fromDegrees), to = glm::radians(toDegrees);
    const glm::vec2 endA = centre + radius * glm::vec2(std::cos(from), std::sin(from));
    const glm::vec2 endB = centre + radius * glm::vec2(std::cos(to), std::sin(to));
    const float reach = radius + width * 0.5f;
    paint(color, centre - reach, centre + reach, [&](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        // atan2 gives -180 to 180 degrees, and the loop lifts the angle until it reaches the
        // start: for an arc from 90 to 270, a point at -135 becomes 225 and lies on it. Angles are
        // only raised, so the start should be -180 or more and the end not below it.
        float angle = std::atan2(d.y, d.x);
        while (angle < from) angle += glm::two_pi<float>();
        if (angle <= to) return std::abs(glm::length(d) - radius) - width * 0.5f;
        // Past either end the nearer end point counts, which rounds the ends off.
        return std::min(glm::length(p - endA), glm::length(p - endB)) - width * 0.5f;
    });
}

void IconCanvas::box(glm::vec2 min, glm::vec2 max, float cornerRadius, const glm::vec4& color) {
    paint(color, min, max, [&](glm::vec2 p) { return boxDistance(p, min, max, cornerRadius); });
}

void IconCanvas::line(glm::vec2 from, glm::vec2 to, float width, const glm::vec4& color) {
    const glm::vec2 half(width * 0.5f);
    paint(color, glm::min(from, to) - half, glm::max(from, to) + half,
          [&](glm::vec2 p) { return segmentDistance(p, from, to) - width * 0.5f; });
}

void IconCanvas::triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) {
    paint(color, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)),
          [&](glm::vec2 p) { return triangleDistance(p, a, b, c); });
}

void IconCanvas::badge(const glm::vec4& color) {
    const glm::vec4 edge(glm::vec3(color) * 0.45f, 1.0f);
    // Painted back to front: the dark square first, then the smaller one that leaves a rim 0.05
    // wide.
    box({0.02f, 0.02f}, {0.98f, 0.98f}, 0.16f, edge);
    box({0.07f, 0.07f}, {0.93f, 0.93f}, 0.12f, color);
    // A soft light over the upper half.
    box({0.09f, 0.52f}, {0.91f, 0.91f}, 0.11f, glm::vec4(1.0f, 1.0f, 1.0f, 0.14f));
}

std::vector<std::uint8_t> IconCanvas::pixels() const {
    std::vector<std::uint8_t> out(rgba_.size() * 4);
    for (size_t i = 0; i < rgba_.size(); ++i) {
        const glm::vec4 c = glm::clamp(rgba_[i], glm::vec4(0.0f), glm::vec4(1.0f));
        // The clamp above keeps the rounded value within 0 to 255, so the cast to a byte can't
        // wrap.
        for (int k = 0; k < 4; ++k) out[i * 4 + static_cast<size_t>(k)] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
    }
    return out;
}

} // namespace ta
