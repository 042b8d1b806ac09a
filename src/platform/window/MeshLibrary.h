// The primitive meshes on the GPU, one vertex array each, drawn instanced: every instance
// brings its own matrices, colour and flags through one shared instance buffer.
#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshKind.h"
#include "platform/window/PrimitiveMesh.h"

namespace ta {

// One drawn copy of a mesh, as the mesh shaders read it (attribute locations 3 to 11).
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 normalColumns[3]{};  // the inverse transpose of the model's 3 x 3 part
    glm::vec4 flags{0.0f};         // x: unlit
};

class MeshLibrary {
public:
    static constexpr int kKindCount = 6;

    // Needs a current GL context.
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    static MeshData generate(MeshKind kind);
    static MeshInstance instanceFor(const glm::mat4& model, const glm::vec4& color, bool unlit);

    // Uploads the instances and draws them with the bound program; returns the draw calls made.
    int draw(MeshKind kind, const std::vector<MeshInstance>& instances);
    int draw(MeshKind kind, const MeshInstance* instances, size_t count);
    size_t triangleCount(MeshKind kind) const;

private:
    struct GpuMesh {
        unsigned vao = 0, vertices = 0, indices = 0;
        int indexCount = 0;
    };
    GpuMesh upload(const MeshData& data);

    std::array<GpuMesh, kKindCount> meshes_{};
    unsigned instanceBuffer_ = 0;
};

} // namespace ta
