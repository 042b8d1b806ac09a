// Draws the mesh renderers: gathers them once a frame into instanced groups (by mesh kind and
// texture), renders the light's shadow map from the casters, then draws for each camera the
// opaque groups and, back to front, the transparent meshes.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshKind.h"
#include "platform/window/BlobShadows.h"
#include "platform/window/CameraView.h"
#include "platform/window/MeshLibrary.h"
#include "platform/window/ShadowMap.h"

namespace ta {

class GlTexture;
class Light;
class RenderWorld;
class ShaderProgram;
class SpriteRegistry;
class SpriteTextures;

struct SceneLighting {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 color{0.0f};                   // colour times intensity; black without a light
    glm::vec3 ambient{0.35f};
    bool shadows = false;
};

// A shadow map where the GPU is real; soft blobs under the casters on a software rasteriser,
// where a shadow map costs more than the whole rest of the frame.
enum class ShadowTechnique { Map, Blobs };

class MeshPass {
public:
    // Needs a current GL context.
    MeshPass();
    ~MeshPass();

    void collect(const RenderWorld& world, const SpriteRegistry* sprites, SpriteTextures& textures);
    ShadowTechnique shadowTechnique() const { return technique_; }
    void setShadowTechnique(ShadowTechnique technique) { technique_ = technique; }
    // Renders the shadow map when the light casts shadows, something casts one and the
    // technique is the map.
    void renderShadows(const SceneLighting& lighting, const glm::ivec2& viewport);
    void drawOpaque(const CameraView& camera);
    void drawTransparent(const CameraView& camera);

    // World bounds of the frame's shadow casters (planes excluded) and of the surfaces that can
    // receive a blob (box tops and planes), with the caster each receiver belongs to.
    const std::vector<Bounds>& casterBounds() const { return casterBounds_; }
    const std::vector<Bounds>& receiverBounds() const { return receiverBounds_; }
    const std::vector<int>& receiverOwners() const { return receiverOwners_; }

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }
    size_t meshCount() const { return meshCount_; }

private:
    using GroupKey = std::pair<int, const GlTexture*>;  // mesh kind, texture (null: none)
    struct TransparentMesh {
        MeshKind kind;
        const GlTexture* texture;
        MeshInstance instance;
        float distance = 0;
    };
    // The program for the frame's shadow state and the texture choice, set up; null if it failed.
    ShaderProgram* useMeshProgram(const CameraView& camera, bool textured);
    const GlTexture* textureFor(const std::string& name, const SpriteRegistry* sprites, SpriteTextures& textures);

    MeshLibrary meshes_;
    // Made on the first frame that draws with it: with blob shadows its 16 MB never exist.
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<ShaderProgram> lit_[2][2];  // [shadows][textured]
    std::unique_ptr<ShaderProgram> depth_;
    std::map<GroupKey, std::vector<MeshInstance>> opaque_;
    std::map<int, std::vector<MeshInstance>> casters_;
    std::vector<TransparentMesh> transparent_;
    std::vector<Bounds> casterBounds_, receiverBounds_;
    std::vector<int> receiverOwners_;
    ShadowTechnique technique_ = ShadowTechnique::Map;
    SceneLighting lighting_;
    glm::mat4 lightMatrix_{1.0f};
    float normalOffset_ = 0;  // world metres
    bool shadowReady_ = false;
    std::set<std::string> warnedTextures_;
    int drawCalls_ = 0;
    size_t meshCount_ = 0;
};

} // namespace ta
