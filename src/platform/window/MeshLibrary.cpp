/*
 * Holds one GPU copy of each primitive mesh and draws any number of instances of it with a single
 * call. The constructor generates and uploads the meshes, and their vertex arrays read
 * per-instance data from one shared buffer. draw refills that buffer just before drawing, so its
 * contents last for one call. Instances are plain data that instanceFor can build without touching
 * GL.
 */
#include "platform/window/MeshLibrary.h"

#include <cstddef>

#include <GL/glcorearb.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/Log.h"

namespace ta {

namespace {
// Attribute locations, which the vertex shader must match. A matrix takes one location per column,
// so the model fills 3 to 6 and the normal matrix 8 to 10.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kModel = 3, kColor = 7, kNormalMatrix = 8, kFlags = 11;

// A kind outside the table falls back to the first mesh instead of reading past the end; a
// negative value turns into a huge size_t and is caught too.
size_t indexOf(MeshKind kind) {
    const auto i = static_cast<size_t>(kind);
    return i < MeshLibrary::kKindCount ? i : 0;
}

// Describes four floats that advance once per instance rather than per vertex. The offset is in
// bytes within the buffer bound to GL_ARRAY_BUFFER, so the vertex array and the instance buffer
// must both be bound first.
void instanceAttribute(GLuint location, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}
} // namespace

MeshData MeshLibrary::generate(MeshKind kind) {
    switch (kind) {
    case MeshKind::Box: return PrimitiveMesh::box();
    case MeshKind::Cylinder: return PrimitiveMesh::cylinder();
    case MeshKind::Sphere: return PrimitiveMesh::sphere();
    case MeshKind::Capsule: return PrimitiveMesh::capsule();
    case MeshKind::Plane: return PrimitiveMesh::plane();
    case MeshKind::Cone: return PrimitiveMesh::cone();
    }
    Log::warn("render", "unknown mesh kind {}; drawing a box", static_cast<int>(kind));
    return PrimitiveMesh::box();
}

// Normals need the inverse transpose to stay perpendicular to a surface under uneven scale: a
// scale of (2, 1, 1) gives them (0.5, 1, 1). The model's upper 3 x 3 part must be invertible, so
// no axis may have scale zero.
MeshInstance MeshLibrary::instanceFor(const glm::mat4& model, const glm::vec4& color, bool unlit) {
    MeshInstance m;
    m.model = model;
    m.color = color;
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    // Each column is padded to four floats, the size instanceAttribute describes.
    for (int c = 0; c < 3; ++c) m.normalColumns[c] = glm::vec4(normal[c], 0.0f);
    m.flags.x = unlit ? 1.0f : 0.0f;
    return m;
}

MeshLibrary::MeshLibrary() {
    // Must come before the uploads, which record this buffer in each vertex array.
    glGenBuffers(1, &instanceBuffer_);
    for (int k = 0; k < kKindCount; ++k) meshes_[static_cast<size_t>(k)] = upload(generate(static_cast<MeshKind>(k)));
}

MeshLibrary::~MeshLibrary() {
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

MeshLibrary::GpuMesh MeshLibrary::upload(const MeshData& data) {
    GpuMesh m;
    m.indexCount = static_cast<int>(data.indices.size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glGenBuffers(1, &m.indices);
    // The index buffer binding is stored in the vertex array, so this must happen while m.vao is
    // bound; draw then needs to bind nothing but the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);

    // Attribute pointers remember the buffer bound when they are set, so those above keep the
    // vertex buffer and those below take the instance buffer. It needs no storage yet, as draw
    // supplies that under the same buffer name.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Column c lies 16 bytes after the one before: column 2 goes to location 5 at offset 32 within
    // the model.
    for (GLuint c = 0; c < 4; ++c) instanceAttribute(kModel + c, offsetof(MeshInstance, model) + c * sizeof(glm::vec4));
    instanceAttribute(kColor, offsetof(MeshInstance, color));
    for (GLuint c = 0; c < 3; ++c)
        instanceAttribute(kNormalMatrix + c, offsetof(MeshInstance, normalColumns) + c * sizeof(glm::vec4));
    instanceAttribute(kFlags, offsetof(MeshInstance, flags));
    glBindVertexArray(0);
    return m;
}

int MeshLibrary::draw(MeshKind kind, const std::vector<MeshInstance>& instances) {
    return draw(kind, instances.data(), instances.size());
}

// Returns the number of draw calls made, 0 or 1, so callers can add them up. An empty batch
// touches no GL state.
int MeshLibrary::draw(MeshKind kind, const MeshInstance* instances, size_t count) {
    if (count == 0) return 0;
    const GpuMesh& m = meshes_[indexOf(kind)];
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time, so the driver need not wait for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(MeshInstance)), instances, GL_STREAM_DRAW);
    glBindVertexArray(m.vao);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    glBindVertexArray(0);
    return 1;
}

size_t MeshLibrary::triangleCount(MeshKind kind) const {
    // Three indices make one triangle, so a mesh with 36 indices counts 12.
    return static_cast<size_t>(meshes_[indexOf(kind)].indexCount) / 3;
}

} // namespace ta
