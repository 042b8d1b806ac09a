/*
 * Turns the world's mesh renderers into instanced draw calls and shades them with one light plus
 * an optional shadow map. Each frame, collect() rebuilds the instance and bounds lists, then
 * renderShadows() stores the lighting and settles whether a shadow map is usable. The two draw
 * methods follow, once per camera, and take both results through useMeshProgram(). renderShadows()
 * therefore has to run before drawing even when nothing casts, or the lighting and shadow state of
 * an earlier frame would be used.
 */
#include "platform/window/MeshPass.h"

#include <algorithm>
#include <string>

#include <GL/glcorearb.h>

#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/window/GlTexture.h"
#include "platform/window/ShaderProgram.h"
#include "platform/window/SpriteTextures.h"

namespace ta {

namespace {
constexpr int kTextureUnit = 0;
constexpr int kShadowUnit = 1;
constexpr float kCastingAlpha = 0.5f;  // fainter surfaces let the light through
// Counted in shadow map texels, so the offset follows the map's resolution. If a map of 2000
// texels covers 40 units, a texel is 0.02 wide and the offset is 0.03.
constexpr float kNormalOffsetTexels = 1.5f;

// Neither lit shader has a #version line of its own: it must come before everything else, so
// variant() puts it in front together with the defines.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iNormal0;
layout(location = 9) in vec4 iNormal1;
layout(location = 10) in vec4 iNormal2;
layout(location = 11) in vec4 iFlags;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
uniform float uNormalOffset;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vLightPosition;
out float vUnlit;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
    vColor = iColor;
    vUv = aUv;
#if SHADOWS
    // Looked up a little off the surface along its normal, so a lit face never shadows itself.
    vLightPosition = uLightMatrix * (world + vec4(normalize(vNormal) * uNormalOffset, 0.0));
#else
    vLightPosition = vec4(0.0);
#endif
    vUnlit = iFlags.x;
}
)";

// Compiled in variants (with or without shadows, with or without a texture) rather than
// branching on uniforms: a software rasteriser runs both sides of a branch for every pixel.
const char* const kLitFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vLightPosition;
in float vUnlit;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowTexel;
out vec4 fragColor;

float lightReaching() {
#if SHADOWS
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    // Four filtered taps around the point: a soft edge a few texels wide.
    float d = 1.5 * uShadowTexel;
    float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2( d, -d), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2(-d,  d), p.z)) +
                        texture(uShadowMap, vec3(p.xy + vec2( d,  d), p.z)));
    // Outside the light's view nothing is known to block it.
    float inside = step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0) * step(p.z, 1.0);
    return mix(1.0, lit, inside);
#else
    return 1.0;
#endif
}

void main() {
#if TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    vec3 lit = base.rgb * (uAmbient + uLightColor * (diffuse * lightReaching()));
    fragColor = vec4(mix(lit, base.rgb, vUnlit), base.a);
}
)";

// Uses attribute locations 0 and 3 as the lit shader does, so the same vertex arrays and instances
// feed both passes.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightMatrix;
void main() { gl_Position = uLightMatrix * iModel * vec4(aPosition, 1.0); }
)";

// Nothing to output: depth is written without the fragment shader's help.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// World bounds of a unit mesh under a matrix: every kind fits the unit cube, the plane is flat.
Bounds worldBounds(const glm::mat4& m, MeshKind kind) {
    const float halfHeight = kind == MeshKind::Plane ? 0.0f : 0.5f;
    Bounds b;
    // The three low bits of i choose the sign on x, y and z: i = 5 (binary 101) is the corner
    // (0.5, -halfHeight, 0.5). All eight are needed because a rotation can make any of them the
    // extreme one.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? halfHeight : -halfHeight, (i & 4) ? 0.5f : -0.5f);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        // The first corner seeds both ends; starting from a fixed point such as the origin would
        // stretch the box towards it.
        b.min = i ? glm::min(b.min, w) : w;
        b.max = i ? glm::max(b.max, w) : w;
    }
    return b;
}

// Sets the whole culling state each time, because the shadow pass turns culling off and the
// winding of front faces can differ between cameras.
void setCulling(bool clockwiseFront) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(clockwiseFront ? GL_CW : GL_CCW);
}


// For example, (true, false) yields "#define SHADOWS 1" and "#define TEXTURED 0" ahead of the
// body. Both stages of a program must get the same flags.
std::string variant(bool shadows, bool textured, const char* body) {
    return std::string("#version 330 core\n#define SHADOWS ") + (shadows ? "1" : "0") + "\n#define TEXTURED " +
           (textured ? "1" : "0") + "\n" + body;
}
} // namespace

MeshPass::MeshPass() {
    for (int shadows = 0; shadows < 2; ++shadows)
        for (int textured = 0; textured < 2; ++textured) {
            const std::string name = std::string("meshes") + (shadows ? " shadowed" : "") + (textured ? " textured" : "");
            lit_[shadows][textured] = ShaderProgram::build(name, variant(shadows, textured, kLitVertex).c_str(),
                                                           variant(shadows, textured, kLitFragment).c_str());
        }
    depth_ = ShaderProgram::build("shadow depth", kDepthVertex, kDepthFragment);
}

// Defined here because destroying the unique_ptr members needs the full ShaderProgram type, which
// the header only declares.
MeshPass::~MeshPass() = default;

const GlTexture* MeshPass::textureFor(const std::string& name, const SpriteRegistry* sprites, SpriteTextures& textures) {
    if (name.empty() || !sprites) return nullptr;
    const SpritePtr sprite = sprites->find(name);
    // insert().second is true only the first time a name is added, so a missing sprite is logged
    // once rather than every frame.
    if (!sprite && warnedTextures_.insert(name).second)
        Log::warn("render", "no sprite named \"{}\" for a material; drawing its colour", name);
    return textures.get(sprite);
}

void MeshPass::collect(const RenderWorld& world, const SpriteRegistry* sprites, SpriteTextures& textures) {
    // Empties the lists but keeps the map entries, so vectors reuse their memory next frame.
    // Groups without instances can thus remain, and drawOpaque() skips them.
    for (auto& [key, list] : opaque_) list.clear();
    for (auto& [kind, list] : casters_) list.clear();
    transparent_.clear();
    casterBounds_.clear();
    receiverBounds_.clear();
    receiverOwners_.clear();
    meshCount_ = 0;
    for (const MeshRenderer* r : world.meshRenderers()) {
        const Material& material = r->material();
        // A fully invisible mesh is neither counted nor drawn, and casts no shadow.
        if (material.alpha() <= 0.0f) continue;
        const glm::mat4 model = r->worldMatrix();
        const MeshKind kind = r->meshKind();
        const GlTexture* texture = textureFor(material.textureName(), sprites, textures);
        const MeshInstance instance = MeshLibrary::instanceFor(model, material.color(), material.unlit());
        ++meshCount_;
        // The distance stays 0 here since it depends on the camera; drawTransparent() fills it in.
        if (material.transparent()) transparent_.push_back({kind, texture, instance, 0.0f});
        else opaque_[{static_cast<int>(kind), texture}].push_back(instance);
        // A ground plane shadows nothing: leaving it out keeps the light's view tight.
        const bool casts = r->castsShadows() && material.alpha() >= kCastingAlpha && kind != MeshKind::Plane;
        const bool receives = !material.transparent() && (kind == MeshKind::Plane || kind == MeshKind::Box);
        if (!casts && !receives) continue;
        const Bounds bounds = worldBounds(model, kind);
        if (casts) {
            casters_[static_cast<int>(kind)].push_back(instance);
            casterBounds_.push_back(bounds);
        }
        if (receives) {
            receiverBounds_.push_back(bounds);
            // Runs parallel to receiverBounds_. The caster's bounds were pushed just above, so its
            // index is size - 1: a box that is the third caster stores 2, while a plane, which
            // never casts, stores -1.
            receiverOwners_.push_back(casts ? static_cast<int>(casterBounds_.size()) - 1 : -1);
        }
    }
}

void MeshPass::renderShadows(const SceneLighting& lighting, const glm::ivec2& viewport) {
    // Both assignments come before the early returns: the lighting is needed without shadows too,
    // and a stale flag would make the lit shaders read an old map.
    lighting_ = lighting;
    shadowReady_ = false;
    if (technique_ != ShadowTechnique::Map || !lighting.shadows || casterBounds_.empty() || !depth_) return;
    if (!shadowMap_) shadowMap_ = std::make_unique<ShadowMap>();
    if (!shadowMap_->valid()) return;
    // The light's view is fitted to the casters alone. Receivers may lie outside it, which the lit
    // shader treats as unshadowed.
    Bounds all = casterBounds_.front();
    for (const Bounds& b : casterBounds_) {
        all.min = glm::min(all.min, b.min);
        all.max = glm::max(all.max, b.max);
    }
    lightMatrix_ = ShadowMap::fitLight(lighting.direction, all.min, all.max);
    // Covered width divided by map size is one texel in world units.
    normalOffset_ = kNormalOffsetTexels * ShadowMap::coveredWidth(all.min, all.max) / static_cast<float>(shadowMap_->size());
    shadowMap_->begin();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin meshes cast from both sides
    depth_->use();
    depth_->set("uLightMatrix", lightMatrix_);
    for (const auto& [kind, list] : casters_) drawCalls_ += meshes_.draw(static_cast<MeshKind>(kind), list);
    shadowMap_->end(viewport);
    shadowReady_ = true;
}

ShaderProgram* MeshPass::useMeshProgram(const CameraView& camera, bool textured) {
    ShaderProgram* p = lit_[shadowReady_ ? 1 : 0][textured ? 1 : 0].get();
    if (!p) return nullptr;
    p->use();
    p->set("uViewProjection", camera.viewProjection);
    p->set("uLightMatrix", lightMatrix_);
    // Normalising a zero vector would give NaN and spoil the shading, so such a light shines
    // straight down.
    p->set("uLightDirection", glm::length(lighting_.direction) > 0 ? glm::normalize(lighting_.direction) : glm::vec3(0, -1, 0));
    p->set("uLightColor", lighting_.color);
    p->set("uAmbient", lighting_.ambient);
    p->set("uNormalOffset", normalOffset_);
    p->set("uTexture", kTextureUnit);
    // OpenGL refuses to draw when samplers of different types share a unit, and unset samplers all
    // point at unit 0.
    p->set("uShadowMap", kShadowUnit);  // never left on the colour texture's unit
    if (shadowReady_) {
        p->set("uShadowTexel", 1.0f / static_cast<float>(shadowMap_->size()));
        shadowMap_->bindTexture(kShadowUnit);
    }
    setCulling(camera.frontFacesClockwise);
    return p;
}

void MeshPass::drawOpaque(const CameraView& camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The ground goes last: most of it hides behind what stands on it and is skipped early.
    for (bool planes : {false, true})
        for (const auto& [key, list] : opaque_) {
            // The first pass takes everything except planes, the second only planes.
            if (list.empty() || (key.first == static_cast<int>(MeshKind::Plane)) != planes) continue;
            if (!useMeshProgram(camera, key.second != nullptr)) continue;
            if (key.second) key.second->bind(kTextureUnit);
            drawCalls_ += meshes_.draw(static_cast<MeshKind>(key.first), list);
        }
}

void MeshPass::drawTransparent(const CameraView& camera) {
    if (transparent_.empty()) return;
    // Depth along the view direction, not straight-line distance: from the origin looking along
    // +Z, a mesh at (3, 0, 10) gets 10. Column 3 of the model matrix is its position.
    for (TransparentMesh& t : transparent_) t.distance = glm::dot(glm::vec3(t.instance.model[3]) - camera.position, camera.forward);
    // Farthest first, since blending needs whatever lies behind to be drawn already. Sorted anew
    // for each camera.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const TransparentMesh& a, const TransparentMesh& b) { return a.distance > b.distance; });
    glEnable(GL_DEPTH_TEST);
    // Opaque surfaces still hide these meshes, but they write no depth, so one transparent mesh
    // cannot cut out another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over an opaque 1.0 stays 1.0, where
    // the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const TransparentMesh& t : transparent_) {
        if (!useMeshProgram(camera, t.texture != nullptr)) continue;
        if (t.texture) t.texture->bind(kTextureUnit);
        // One call per mesh, because grouping by kind or texture would break the sorted order.
        drawCalls_ += meshes_.draw(t.kind, &t.instance, 1);
    }
    // A depth mask left off would also stop later depth clears from taking effect.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace ta
