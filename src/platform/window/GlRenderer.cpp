/*
 * Draws a whole frame by handing the render world to separate passes in a fixed order. render
 * collects the meshes and prepares shadows once, then goes through the opaque, blob, transparent,
 * effects and world canvas passes for each camera, and ends with the overlays. The passes work
 * through one shared QuadBatch, which is why its draw calls are counted here and not per pass.
 * drawOverlayText is a separate entry that sets its own GL state and adds a text panel on top of
 * what the framebuffer already holds.
 */
#include "platform/window/GlRenderer.h"

#include <cstdlib>

#include <GL/glcorearb.h>
#include <SDL2/SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/window/BlobShadows.h"
#include "platform/window/EffectsPass.h"
#include "platform/window/GlFont.h"
#include "platform/window/MeshPass.h"
#include "platform/window/QuadBatch.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/TextLayout.h"
#include "platform/window/UiPass.h"

namespace ta {

namespace {
constexpr glm::vec4 kNoCameraColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOverlayPanel{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kOverlayInk{1.0f, 1.0f, 0.85f, 1.0f};
constexpr float kOverlayMargin = 8.0f;

// Reduces the world's lights to the one the passes use. Intensity is folded into the colour
// without clamping: (1, 0.5, 0) at intensity 2 goes on as (2, 1, 0).
SceneLighting lightingOf(const RenderWorld& world) {
    SceneLighting l;
    l.ambient = world.ambientColor();
    const std::vector<Light*> lights = world.lights();
    // Without a light only the ambient colour is filled in; the rest keeps SceneLighting's
    // defaults.
    if (lights.empty()) return l;
    const Light& light = *lights.front();  // one directional light; the first enabled wins
    l.direction = light.direction();
    l.color = light.color() * light.intensity();
    l.shadows = light.castsShadows();
    return l;
}

// The environment variable wins over detection, and an unknown value falls through to detection
// after the warning. Needs a current GL context for the renderer string.
ShadowTechnique chooseShadows() {
    if (const char* forced = std::getenv("TANKARENA_SHADOWS")) {
        const std::string f = forced;
        if (f == "map") return ShadowTechnique::Map;
        if (f == "blobs") return ShadowTechnique::Blobs;
        Log::warn("render", "TANKARENA_SHADOWS={} is neither map nor blobs; ignored", f);
    }
    // glGetString returns null on failure, and a std::string cannot be built from null.
    const GLubyte* name = glGetString(GL_RENDERER);
    const std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
    return GlRenderer::isSoftwareRenderer(renderer) ? ShadowTechnique::Blobs : ShadowTechnique::Map;
}

void clearTo(const glm::vec4& color, bool clearColor) {
    // glClear obeys the depth mask, so if an earlier pass left depth writes off, the depth buffer
    // would keep its old contents.
    glDepthMask(GL_TRUE);
    glClearColor(color.x, color.y, color.z, 1.0f);  // the picture itself is always opaque
    // Depth is cleared even when the colour is kept; otherwise things drawn for an earlier camera
    // could hide what a later one draws.
    glClear(clearColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}
} // namespace

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::create(std::string* error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    r->regular_ = GlFont::loadDefault(false);
    r->bold_ = GlFont::loadDefault(true);
    r->textures_ = std::make_unique<SpriteTextures>();
    r->batch_ = std::make_unique<QuadBatch>();
    r->meshes_ = std::make_unique<MeshPass>();
    // The passes are handed references and raw pointers to the batch, textures and fonts, so those
    // must exist first. Members are destroyed in reverse order of declaration, which takes the
    // passes down before the objects they were given.
    r->ui_ = std::make_unique<UiPass>(*r->batch_, *r->textures_, r->regular_.get(), r->bold_.get());
    r->effects_ = std::make_unique<EffectsPass>(*r->batch_, r->regular_.get());
    r->blobs_ = std::make_unique<BlobShadows>();
    r->meshes_->setShadowTechnique(chooseShadows());
    // A GL error flag stays set until it is read, so one check covers the GL calls made above.
    // Returning null destroys the half-built renderer while the context is still current.
    if (glGetError() != GL_NO_ERROR) {
        const std::string message = "the OpenGL context refused to set up the renderer";
        Log::warn("render", "{}", message);
        if (error) *error = message;
        return nullptr;
    }
    return r;
}

bool GlRenderer::isSoftwareRenderer(const std::string& glRenderer) {
    // Matches by substring, since drivers add details after the name, as in "llvmpipe (256 bits)".
    // The comparison is case-sensitive.
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(soft) != std::string::npos) return true;
    return false;
}

ShadowTechnique GlRenderer::shadowTechnique() const { return meshes_->shadowTechnique(); }
void GlRenderer::setShadowTechnique(ShadowTechnique technique) { meshes_->setShadowTechnique(technique); }

const char* renderPassName(RenderPass pass) {
    // Indexed by the enum's value, so a new pass needs its name at the same position; too few
    // names would leave null pointers at the end. Count itself is not a valid argument.
    static constexpr std::array<const char*, static_cast<size_t>(RenderPass::Count)> kNames{
        "setup", "opaque", "blobs", "transparent", "effects", "world_canvases", "overlays"};
    return kNames[static_cast<size_t>(pass)];
}

// Charges the time since the previous mark to this pass and moves the mark. It adds rather than
// assigns, so with two cameras whose opaque passes take 2 ms and 3 ms the entry reads 5.
void GlRenderer::endPass(RenderPass pass) {
    if (!passTiming_) return;
    // GL calls may return before their work is done; without waiting, the clock would measure
    // little more than the time to submit them.
    glFinish();
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    stats_.passMilliseconds[static_cast<size_t>(pass)] += (now - passStarted_) * 1000.0;
    passStarted_ = now;
}

void GlRenderer::render(Engine& engine, const glm::ivec2& viewport) {
    // The pass times accumulate in endPass, so they must start from zero each frame.
    stats_ = {};
    if (passTiming_) {
        glFinish();
        passStarted_ = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    meshes_->resetStats();
    batch_->resetStats();
    glViewport(0, 0, viewport.x, viewport.y);
    RenderWorld& world = engine.service<RenderWorld>();
    // Collecting meshes and preparing shadows happens outside the camera loop, so one result
    // serves all cameras.
    meshes_->collect(world, engine.findService<SpriteRegistry>(), *textures_);
    const SceneLighting lighting = lightingOf(world);
    meshes_->renderShadows(lighting, viewport);
    // Stays empty unless the light casts shadows and the blob technique is chosen; the loop below
    // passes the list on either way.
    std::vector<Blob> blobs;
    if (lighting.shadows && meshes_->shadowTechnique() == ShadowTechnique::Blobs)
        blobs = BlobShadows::place(meshes_->casterBounds(), meshes_->receiverBounds(), meshes_->receiverOwners(),
                                   lighting.direction);

    const std::vector<Camera*> cameras = world.cameras();
    // With no camera the loop never clears, and the overlays would be drawn over whatever the
    // framebuffer held before.
    if (cameras.empty()) clearTo(kNoCameraColor, true);
    bool first = true;
    for (const Camera* camera : cameras) {
        // The first camera paints the background; later ones draw over it.
        clearTo(camera->backgroundColor(), first);
        first = false;
        const CameraView view = CameraView::of(*camera);
        // For the first camera this covers collection, shadows and the clear; for later ones just
        // their own clear and view.
        endPass(RenderPass::Setup);
        meshes_->drawOpaque(view);
        endPass(RenderPass::Opaque);
        blobs_->draw(blobs, *batch_, view);
        endPass(RenderPass::Blobs);
        meshes_->drawTransparent(view);
        endPass(RenderPass::Transparent);
        effects_->draw(world, view);
        endPass(RenderPass::Effects);
        ui_->drawWorldCanvases(world, view);
        endPass(RenderPass::WorldCanvases);
    }
    endPass(RenderPass::Setup);  // the clear when there is no camera
    ui_->drawOverlays(world, viewport);
    endPass(RenderPass::Overlays);
    textures_->prune();
    stats_.cameras = static_cast<int>(cameras.size());
    stats_.meshes = meshes_->meshCount();
    // Copied here, so the batch calls made by drawOverlayText are not part of the frame's figure.
    stats_.drawCalls = meshes_->drawCalls() + batch_->drawCalls();
}

void GlRenderer::drawOverlayText(const std::vector<std::string>& lines, const glm::ivec2& viewport) {
    if (!regular_ || lines.empty()) return;
    const FontAtlas& atlas = regular_->atlas();
    float width = 0;
    for (const std::string& l : lines) width = std::max(width, atlas.measureWidth(l, kOverlayTextSize));
    const float height = atlas.lineHeight(kOverlayTextSize) * static_cast<float>(lines.size());
    // At the top in the middle: the corners hold a game's back and pause controls.
    const glm::vec2 topLeft{std::max(kOverlayMargin, (static_cast<float>(viewport.x) - width) * 0.5f),
                            static_cast<float>(viewport.y) - kOverlayMargin};
    // y grows upwards, so the box's minimum is its lower left corner. With a 1280 x 720 viewport,
    // a widest line of 400 and a text height of 66, the text starts at x = 440 and spans y 646 to
    // 712. Text wider than the viewport starts at the margin and runs off the right.
    const Rect box{{topLeft.x, topLeft.y - height}, {width, height}};

    glViewport(0, 0, viewport.x, viewport.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: the panel's 0.6 over 1
    // gives 0.6 + 0.4 = 1, where the colour factors would give 0.36 + 0.4 = 0.76.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_->begin(glm::ortho(0.0f, static_cast<float>(viewport.x), 0.0f, static_cast<float>(viewport.y)));
    batch_->setTexture(nullptr);
    // Grows the box by half a margin on each side: a 400 x 66 box at (440, 646) becomes a 408 x 74
    // panel at (436, 642).
    const Rect panel{box.min - kOverlayMargin * 0.5f, box.size + kOverlayMargin};
    const glm::vec3 corners[4] = {{panel.min, 0}, {panel.max().x, panel.min.y, 0}, {panel.max(), 0}, {panel.min.x, panel.max().y, 0}};
    const glm::vec2 none[4] = {};
    batch_->quad(corners, none, kOverlayPanel);
    batch_->setTexture(&regular_->texture());
    std::string text;
    for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
    for (const GlyphQuad& q : TextLayout::place(atlas, text, kOverlayTextSize, box, TextAnchor::UpperLeft, false)) {
        // Corners run from lower left to lower right, upper right and upper left; the texture
        // coordinates must follow the same order or the glyph is twisted.
        const glm::vec3 c[4] = {{q.min, 0}, {q.max.x, q.min.y, 0}, {q.max, 0}, {q.min.x, q.max.y, 0}};
        const glm::vec2 uv[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        batch_->quad(c, uv, kOverlayInk);
    }
    batch_->end();
    // Depth testing and culling stay off, so drawing that needs them afterwards must enable them
    // again.
    glDisable(GL_BLEND);
}

} // namespace ta
