// Draws an engine's render world with OpenGL: for each camera the shadowed meshes, the effects
// and the world-space canvases, then the screen-space canvases over everything.
#pragma once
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

struct RenderStats {
    int drawCalls = 0;
    size_t meshes = 0;
    int cameras = 0;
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
    RenderStats stats_;
};

} // namespace ta
