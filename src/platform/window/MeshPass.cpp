#include "platform/window/MeshPass.h"

#include <algorithm>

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

const char* const kLitVertex = R"(#version 330 core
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
    vLightPosition = uLightMatrix * world;
    vUnlit = iFlags.x;
}
)";

const char* const kLitFragment = R"(#version 330 core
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
uniform int uShadows;
uniform float uShadowTexel;
out vec4 fragColor;

// Four filtered taps around the point: a soft edge a few texels wide.
float lightReaching() {
    if (uShadows == 0) return 1.0;
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float d = 1.5 * uShadowTexel;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2( d, -d), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2(-d,  d), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2( d,  d), p.z));
    return sum * 0.25;
}

void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (vUnlit > 0.5) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    float reaching = diffuse > 0.0 ? lightReaching() : 1.0;
    fragColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse * reaching), base.a);
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightMatrix;
void main() { gl_Position = uLightMatrix * iModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// World bounds of a unit mesh (every kind fits the unit cube) under a matrix.
void growBounds(const glm::mat4& m, glm::vec3& lo, glm::vec3& hi, bool& any) {
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        lo = any ? glm::min(lo, w) : w;
        hi = any ? glm::max(hi, w) : w;
        any = true;
    }
}

void setCulling(bool clockwiseFront) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(clockwiseFront ? GL_CW : GL_CCW);
}
} // namespace

MeshPass::MeshPass() {
    lit_ = ShaderProgram::build("lit meshes", kLitVertex, kLitFragment);
    depth_ = ShaderProgram::build("shadow depth", kDepthVertex, kDepthFragment);
    white_ = GlTexture::white();
}

MeshPass::~MeshPass() = default;

const GlTexture* MeshPass::textureFor(const std::string& name, const SpriteRegistry* sprites, SpriteTextures& textures) {
    if (name.empty() || !sprites) return nullptr;
    const SpritePtr sprite = sprites->find(name);
    if (!sprite && warnedTextures_.insert(name).second)
        Log::warn("render", "no sprite named \"{}\" for a material; drawing its colour", name);
    return textures.get(sprite);
}

void MeshPass::collect(const RenderWorld& world, const SpriteRegistry* sprites, SpriteTextures& textures) {
    for (auto& [key, list] : opaque_) list.clear();
    for (auto& [kind, list] : casters_) list.clear();
    transparent_.clear();
    anyCaster_ = false;
    meshCount_ = 0;
    for (const MeshRenderer* r : world.meshRenderers()) {
        const Material& material = r->material();
        if (material.alpha() <= 0.0f) continue;
        const glm::mat4 model = r->worldMatrix();
        const MeshKind kind = r->meshKind();
        const GlTexture* texture = textureFor(material.textureName(), sprites, textures);
        const MeshInstance instance = MeshLibrary::instanceFor(model, material.color(), material.unlit());
        ++meshCount_;
        if (material.transparent()) transparent_.push_back({kind, texture, instance, 0.0f});
        else opaque_[{static_cast<int>(kind), texture}].push_back(instance);
        if (r->castsShadows() && material.alpha() >= kCastingAlpha) {
            casters_[static_cast<int>(kind)].push_back(instance);
            // A ground plane shadows nothing; leaving it out keeps the light's view tight.
            if (kind != MeshKind::Plane) growBounds(model, castersMin_, castersMax_, anyCaster_);
        }
    }
}

void MeshPass::renderShadows(const SceneLighting& lighting, const glm::ivec2& viewport) {
    lighting_ = lighting;
    shadowReady_ = false;
    if (!lighting.shadows || !anyCaster_ || !shadowMap_.valid() || !depth_) return;
    lightMatrix_ = ShadowMap::fitLight(lighting.direction, castersMin_, castersMax_);
    shadowMap_.begin();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // open meshes (planes) and thin ones cast from both sides
    depth_->use();
    depth_->set("uLightMatrix", lightMatrix_);
    for (const auto& [kind, list] : casters_) drawCalls_ += meshes_.draw(static_cast<MeshKind>(kind), list);
    shadowMap_.end(viewport);
    shadowReady_ = true;
}

void MeshPass::useMeshProgram(const CameraView& camera) {
    lit_->use();
    lit_->set("uViewProjection", camera.viewProjection);
    lit_->set("uLightMatrix", lightMatrix_);
    lit_->set("uLightDirection", glm::length(lighting_.direction) > 0 ? glm::normalize(lighting_.direction) : glm::vec3(0, -1, 0));
    lit_->set("uLightColor", lighting_.color);
    lit_->set("uAmbient", lighting_.ambient);
    lit_->set("uShadows", shadowReady_ ? 1 : 0);
    lit_->set("uShadowTexel", 1.0f / static_cast<float>(shadowMap_.size()));
    lit_->set("uTexture", kTextureUnit);
    lit_->set("uShadowMap", kShadowUnit);
    shadowMap_.bindTexture(kShadowUnit);
    setCulling(camera.frontFacesClockwise);
}

void MeshPass::drawOpaque(const CameraView& camera) {
    if (!lit_) return;
    useMeshProgram(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (const auto& [key, list] : opaque_) {
        if (list.empty()) continue;
        (key.second ? key.second : white_.get())->bind(kTextureUnit);
        drawCalls_ += meshes_.draw(static_cast<MeshKind>(key.first), list);
    }
}

void MeshPass::drawTransparent(const CameraView& camera) {
    if (!lit_ || transparent_.empty()) return;
    for (TransparentMesh& t : transparent_) t.distance = glm::dot(glm::vec3(t.instance.model[3]) - camera.position, camera.forward);
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const TransparentMesh& a, const TransparentMesh& b) { return a.distance > b.distance; });
    useMeshProgram(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const TransparentMesh& t : transparent_) {
        (t.texture ? t.texture : white_.get())->bind(kTextureUnit);
        drawCalls_ += meshes_.draw(t.kind, &t.instance, 1);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace ta
