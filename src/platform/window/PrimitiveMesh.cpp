#include "platform/window/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace ta {

namespace {
constexpr float kRadius = 0.5f;
constexpr float kPlaneSize = 1.0f;
constexpr float kHalfHeight = 0.5f;
constexpr int kMinSegments = 3;
constexpr int kMinRings = 2;

std::uint32_t addVertex(MeshData& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

void addTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat quad with corners in counter-clockwise order seen from the side `normal` points to.
void addQuad(MeshData& m, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
             const glm::vec3& normal) {
    const std::uint32_t i0 = addVertex(m, a, normal, {0, 0});
    const std::uint32_t i1 = addVertex(m, b, normal, {1, 0});
    const std::uint32_t i2 = addVertex(m, c, normal, {1, 1});
    const std::uint32_t i3 = addVertex(m, d, normal, {0, 1});
    addTriangle(m, i0, i1, i2);
    addTriangle(m, i0, i2, i3);
}

glm::vec3 around(float angle, float radius, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// A disc at height y facing up (+1) or down (-1).
void addDisc(MeshData& m, int segments, float y, float facing) {
    const glm::vec3 normal{0, facing, 0};
    const std::uint32_t centre = addVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        addVertex(m, around(a, kRadius, y), normal, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(i), b = a + 1;
        // Seen from above, increasing angle (from +Z towards +X) runs counter-clockwise.
        if (facing > 0) addTriangle(m, centre, a, b);
        else addTriangle(m, centre, b, a);
    }
}

// Rows of vertices around the Y axis joined into a band; profile points are (radius, y) with
// their normals in the (radial, y) plane, listed from the bottom up.
struct ProfilePoint {
    float radius, y;
    glm::vec2 normal;  // (radial, y)
    float v;
};

void addLathe(MeshData& m, int segments, const std::vector<ProfilePoint>& profile) {
    const std::uint32_t first = static_cast<std::uint32_t>(m.vertices.size());
    const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
            const glm::vec3 n = glm::normalize(glm::vec3(p.normal.x * std::sin(a), p.normal.y, p.normal.x * std::cos(a)));
            addVertex(m, around(a, p.radius, p.y), n, {static_cast<float>(i) / static_cast<float>(segments), p.v});
        }
    }
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const std::uint32_t a = first + r * row + i, b = a + 1, c = a + row, d = c + 1;
            // Seen from outside, increasing angle runs to the right, rows run upwards.
            addTriangle(m, a, b, d);
            addTriangle(m, a, d, c);
        }
    }
}

// A half-ellipsoid profile, radius 0.5 across and `height` along Y, centred at `centreY`:
// the lower one from the bottom pole to the equator, the upper one from the equator to the top.
void appendHemisphere(std::vector<ProfilePoint>& out, int rings, float centreY, float height, bool upper, float v0,
                      float v1) {
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const float lat = upper ? t * glm::half_pi<float>() : -glm::half_pi<float>() + t * glm::half_pi<float>();
        const bool pole = upper ? r == rings : r == 0;
        // Exactly on the axis at the pole, so the pole's triangles are empty rather than flipped.
        const float c = pole ? 0.0f : std::cos(lat), s = pole ? (upper ? 1.0f : -1.0f) : std::sin(lat);
        // The normal of an ellipse (a cos, b sin) is (b cos, a sin).
        out.push_back({kRadius * c, centreY + height * s, {height * c, kRadius * s}, v0 + (v1 - v0) * t});
    }
}
} // namespace

glm::vec3 MeshData::boundsMin() const {
    glm::vec3 lo(0.0f);
    for (size_t i = 0; i < vertices.size(); ++i) lo = i ? glm::min(lo, vertices[i].position) : vertices[i].position;
    return lo;
}

glm::vec3 MeshData::boundsMax() const {
    glm::vec3 hi(0.0f);
    for (size_t i = 0; i < vertices.size(); ++i) hi = i ? glm::max(hi, vertices[i].position) : vertices[i].position;
    return hi;
}

MeshData PrimitiveMesh::box() {
    MeshData m;
    const float h = 0.5f;
    addQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});      // +Z
    addQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});  // -Z
    addQuad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});      // +X
    addQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});  // -X
    addQuad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});      // +Y
    addQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});  // -Y
    return m;
}

MeshData PrimitiveMesh::plane() {
    MeshData m;
    const float h = kPlaneSize / 2;
    addQuad(m, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}, {0, 1, 0});
    return m;
}

MeshData PrimitiveMesh::quad() {
    MeshData m;
    addQuad(m, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0, -1});
    // Texture u runs left to right as seen from the camera (which looks along +Z).
    for (MeshVertex& v : m.vertices) v.uv = {v.position.x + 0.5f, v.position.y + 0.5f};
    return m;
}

MeshData PrimitiveMesh::sphere(int segments, int rings) {
    segments = std::max(segments, kMinSegments);
    rings = std::max(rings, kMinRings);
    std::vector<ProfilePoint> profile;
    const int half = rings / 2 + rings % 2;
    appendHemisphere(profile, half, 0.0f, kRadius, false, 0.0f, 0.5f);
    std::vector<ProfilePoint> upper;
    appendHemisphere(upper, half, 0.0f, kRadius, true, 0.5f, 1.0f);
    profile.insert(profile.end(), upper.begin() + 1, upper.end());  // the equator once
    MeshData m;
    addLathe(m, segments, profile);
    return m;
}

MeshData PrimitiveMesh::cylinder(int segments) {
    segments = std::max(segments, kMinSegments);
    MeshData m;
    addLathe(m, segments, {{kRadius, -kHalfHeight, {1, 0}, 0.0f}, {kRadius, kHalfHeight, {1, 0}, 1.0f}});
    addDisc(m, segments, kHalfHeight, 1.0f);
    addDisc(m, segments, -kHalfHeight, -1.0f);
    return m;
}

MeshData PrimitiveMesh::capsule(int segments, int capRings) {
    segments = std::max(segments, kMinSegments);
    capRings = std::max(capRings, 1);
    constexpr float kCapHeight = 0.25f;
    constexpr float kHalfShaft = kHalfHeight - kCapHeight;
    std::vector<ProfilePoint> profile;
    appendHemisphere(profile, capRings, -kHalfShaft, kCapHeight, false, 0.0f, 0.25f);
    std::vector<ProfilePoint> upper;
    appendHemisphere(upper, capRings, kHalfShaft, kCapHeight, true, 0.75f, 1.0f);
    profile.insert(profile.end(), upper.begin(), upper.end());  // the two equators bound the shaft
    MeshData m;
    addLathe(m, segments, profile);
    return m;
}

MeshData PrimitiveMesh::cone(int segments) {
    segments = std::max(segments, kMinSegments);
    constexpr float kHeight = 1.0f;
    // The side's normal leans up by the slope: (height, radius) normalised in the (radial, y) plane.
    const glm::vec2 slope = glm::normalize(glm::vec2(kHeight, kRadius));
    MeshData m;
    // The apex is a ring of zero radius, so each side triangle gets its own apex normal.
    addLathe(m, segments, {{kRadius, -kHalfHeight, slope, 0.0f}, {0.0f, kHalfHeight, slope, 1.0f}});
    addDisc(m, segments, -kHalfHeight, -1.0f);
    return m;
}

} // namespace ta
