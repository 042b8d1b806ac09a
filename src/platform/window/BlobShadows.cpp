/*
 * Fakes shadows with flat textured quads. place() is pure arithmetic: for each caster it picks the
 * highest receiver under the box's centre, slides the spot along the light and fades it with
 * height, giving at most one blob per caster. draw() blends such a list as horizontal quads that
 * share the disc texture made in the constructor. It tests depth without writing it, so the
 * scene's depth must already be in the buffer for nearer objects to hide a blob.
 */
#include "platform/window/BlobShadows.h"

#include <algorithm>
#include <cmath>

#include <GL/glcorearb.h>

#include "platform/window/CameraView.h"
#include "platform/window/GlTexture.h"
#include "platform/window/QuadBatch.h"

namespace ta {

namespace {
constexpr int kDiscSize = 32;
constexpr float kSteepestLight = -0.1f;  // flatter light than this drops the blob straight down

std::vector<std::uint8_t> softDisc() {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kDiscSize) * kDiscSize * 4);
    const float centre = (kDiscSize - 1) * 0.5f;
    for (int y = 0; y < kDiscSize; ++y)
        for (int x = 0; x < kDiscSize; ++x) {
            // Dividing by 16 puts distance 1 just outside the outermost texel centres, which lie
            // 15.5 from the middle; corners reach about 1.37 and clamp to zero alpha.
            const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (centre + 0.5f);
            const float a = std::clamp(1.0f - d * d, 0.0f, 1.0f);  // dark middle, soft rim
            std::uint8_t* p = &pixels[(static_cast<size_t>(y) * kDiscSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(255.0f * a));
        }
    return pixels;
}

// The vector's y holds world z. Edges count as inside.
bool above(const Bounds& r, const glm::vec2& xz) {
    return xz.x >= r.min.x && xz.x <= r.max.x && xz.y >= r.min.z && xz.y <= r.max.z;
}
} // namespace

std::vector<Blob> BlobShadows::place(const std::vector<Bounds>& casters, const std::vector<Bounds>& receivers,
                                     const std::vector<int>& receiverOwner, const glm::vec3& lightDirection) {
    std::vector<Blob> blobs;
    // Normalising a zero vector would give NaN positions, so a missing direction means straight
    // down.
    const glm::vec3 d = glm::length(lightDirection) > 1e-6f ? glm::normalize(lightDirection) : glm::vec3(0, -1, 0);
    for (size_t i = 0; i < casters.size(); ++i) {
        const Bounds& c = casters[i];
        const glm::vec3 centre = c.center();
        const float bottom = c.min.y;
        bool found = false;
        float surface = 0;
        for (size_t r = 0; r < receivers.size(); ++r) {
            // Receivers past the end of receiverOwner count as unowned.
            if (r < receiverOwner.size() && receiverOwner[r] == static_cast<int>(i)) continue;
            const float top = receivers[r].max.y;
            // The slack lets a caster that has sunk slightly into its floor still find it.
            if (top > bottom + kRestingSlack || !above(receivers[r], {centre.x, centre.z})) continue;
            if (!found || top > surface) surface = top;
            found = true;
        }
        if (!found) continue;  // nothing below to fall on
        Blob b;
        b.radius = std::max(c.max.x - c.min.x, c.max.z - c.min.z) * 0.5f * kSpread;
        glm::vec2 shift{0.0f};
        if (d.y < kSteepestLight) {
            // Follows the light from the box's centre down to the surface: with the centre 2 above
            // it and d = (0.6, -0.8, 0), the shift is 0.6 * 2 / 0.8 = 1.5 along x. The test above
            // keeps the divisor away from zero.
            shift = glm::vec2(d.x, d.z) * ((centre.y - surface) / -d.y);
            const float limit = kMaxShiftRadii * b.radius;
            if (glm::length(shift) > limit) shift = glm::normalize(shift) * limit;
        }
        b.center = {centre.x + shift.x, surface + kLift, centre.z + shift.y};
        // Height is measured from the box's bottom: 3 above the surface gives 0.5, and from 4.5
        // upwards the minimum of 0.25 holds.
        const float fade = std::clamp(1.0f - (bottom - surface) / kFadeHeight, kMinFade, 1.0f);
        b.darkness = kDarkness * fade;
        blobs.push_back(b);
    }
    return blobs;
}

BlobShadows::BlobShadows() {
    const auto pixels = softDisc();
    disc_ = GlTexture::create(kDiscSize, kDiscSize, GlTexture::Format::Rgba, pixels.data(), true);
}

BlobShadows::~BlobShadows() = default;

void BlobShadows::draw(const std::vector<Blob>& blobs, QuadBatch& batch, const CameraView& camera) {
    if (blobs.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The zero and one factors leave the target's alpha untouched; only its colour darkens.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    batch.begin(camera.viewProjection);
    batch.setTexture(disc_.get());
    static const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Blob& b : blobs) {
        const glm::vec3 c = b.center;
        const float r = b.radius;
        const glm::vec3 corners[4] = {{c.x - r, c.y, c.z - r}, {c.x + r, c.y, c.z - r}, {c.x + r, c.y, c.z + r}, {c.x - r, c.y, c.z + r}};
        batch.quad(corners, uvs, {0.0f, 0.0f, 0.0f, b.darkness});
    }
    batch.end();
    // Depth writes must come back on, or a later depth clear would have no effect. Culling stays
    // off for whatever draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace ta
