// Draws an engine's render world with OpenGL: for each camera the shadowed meshes, the effects
// and the world-space canvases, then the screen-space canvases over everything.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/window/MeshPass.h"

namespace ta {

class BlobShadows;
class EffectsPass;
class Engine;
class GlFont;
class MeshPass;
class QuadBatch;
class SpriteTextures;
class UiPass;

// The parts of a frame, in the order they are drawn.
enum class RenderPass { Setup, Opaque, Blobs, Transparent, Effects, WorldCanvases, Overlays, Count };
const char* renderPassName(RenderPass pass);

struct RenderStats {
    int drawCalls = 0;
    size_t meshes = 0;
    int cameras = 0;
    // With pass timing on: the milliseconds each pass took, its drawing finished before the next
    // began (so the sum is a little more than an overlapped frame takes).
    std::array<double, static_cast<size_t>(RenderPass::Count)> passMilliseconds{};
};

class GlRenderer {
public:
    static constexpr float kOverlayTextSize = 18.0f;

    // Needs a current GL context; null, with the reason in `error`, when the shaders fail.
    static std::unique_ptr<GlRenderer> create(std::string* error = nullptr);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws the frame into the bound framebuffer of this size (pixels).
    void render(Engine& engine, const glm::ivec2& viewport);
    // Lines of text at the top left, over everything, on a dark panel (the debug overlay).
    void drawOverlayText(const std::vector<std::string>& lines, const glm::ivec2& viewport);
    const RenderStats& stats() const { return stats_; }
    // Finishes the drawing after each pass to time it: for finding where a frame goes, never
    // for play (it stops the CPU and the rasteriser from overlapping).
    void setPassTiming(bool on) { passTiming_ = on; }
    // Chosen at creation: blobs on a software rasteriser, the shadow map otherwise;
    // TANKARENA_SHADOWS=map or =blobs overrides.
    ShadowTechnique shadowTechnique() const;
    void setShadowTechnique(ShadowTechnique technique);
    // Whether this GL renderer string names a software rasteriser.
    static bool isSoftwareRenderer(const std::string& glRenderer);
    bool hasFont() const { return regular_ != nullptr; }

private:
    GlRenderer();

    std::unique_ptr<GlFont> regular_, bold_;
    std::unique_ptr<SpriteTextures> textures_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<MeshPass> meshes_;
    std::unique_ptr<UiPass> ui_;
    std::unique_ptr<EffectsPass> effects_;
    std::unique_ptr<BlobShadows> blobs_;
    void endPass(RenderPass pass);

    RenderStats stats_;
    bool passTiming_ = false;
    double passStarted_ = 0;  // seconds, while timing
};

} // namespace ta
