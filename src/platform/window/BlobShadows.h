// Cheap shadows for software OpenGL: a soft dark disc on the surface below each shadow caster,
// shifted along the light. The surface is the highest box top or plane under the caster.
#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

class GlTexture;
class QuadBatch;
struct CameraView;

struct Bounds {
    glm::vec3 min{0.0f}, max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
};

struct Blob {
    glm::vec3 center{0.0f};  // on the receiving surface
    float radius = 0;
    float darkness = 0;      // alpha of the disc's middle
};

class BlobShadows {
public:
    static constexpr float kSpread = 1.3f;       // disc radius over the caster's half width
    static constexpr float kDarkness = 0.55f;
    static constexpr float kFadeHeight = 6.0f;   // metres above the surface at which a blob is faintest
    static constexpr float kMinFade = 0.25f;
    static constexpr float kRestingSlack = 0.05f;
    static constexpr float kMaxShiftRadii = 3.0f;  // a low sun does not stretch blobs across the map
    static constexpr float kLift = 0.02f;          // above the surface, clear of its depth

    // Where the blobs go. `receiverOwner[i]` is the caster that receiver i belongs to (-1 for
    // none), so a box never shadows itself.
    static std::vector<Blob> place(const std::vector<Bounds>& casters, const std::vector<Bounds>& receivers,
                                   const std::vector<int>& receiverOwner, const glm::vec3& lightDirection);

    // Needs a current GL context.
    BlobShadows();
    ~BlobShadows();
    void draw(const std::vector<Blob>& blobs, QuadBatch& batch, const CameraView& camera);

private:
    std::unique_ptr<GlTexture> disc_;
};

} // namespace ta
