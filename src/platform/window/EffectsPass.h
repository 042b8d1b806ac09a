// Draws the effects in the world for one camera: particles as round billboards facing it, line
// renderers as ribbons facing it, 3D texts in their object's plane. Blended over the scene,
// tested against its depth but not written into it.
#pragma once
#include <memory>

#include "platform/window/CameraView.h"

namespace ta {

class GlFont;
class GlTexture;
class LineRenderer;
class QuadBatch;
class RenderWorld;

class EffectsPass {
public:
    static constexpr int kParticleTextureSize = 32;

    // Needs a current GL context.
    EffectsPass(QuadBatch& batch, const GlFont* font);
    ~EffectsPass();

    void draw(const RenderWorld& world, const CameraView& camera);

private:
    void drawParticles(const RenderWorld& world, const CameraView& camera);
    void drawLines(const RenderWorld& world, const CameraView& camera);
    void drawLine(const LineRenderer& line, const CameraView& camera);
    void drawTexts(const RenderWorld& world);

    QuadBatch& batch_;
    const GlFont* font_;
    std::unique_ptr<GlTexture> particle_;
};

} // namespace ta
