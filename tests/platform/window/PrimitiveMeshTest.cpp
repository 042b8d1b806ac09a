// Shape, size and winding of the generated primitive meshes.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/window/MeshLibrary.h"
#include "platform/window/PrimitiveMesh.h"

namespace ta {
namespace {

struct ShapeCase {
    MeshKind kind;
    glm::vec3 min, max;
    bool closed;  // every primitive but the plane is a closed convex solid
};

class PrimitiveMeshShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshShapes, FitsTheUnitCubeAsDocumented) {
    const ShapeCase& c = GetParam();
    const MeshData m = MeshLibrary::generate(c.kind);
    ASSERT_FALSE(m.vertices.empty());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(m.boundsMin()[axis], c.min[axis], 1e-5f) << meshKindName(c.kind) << " axis " << axis;
        EXPECT_NEAR(m.boundsMax()[axis], c.max[axis], 1e-5f) << meshKindName(c.kind) << " axis " << axis;
    }
}

TEST_P(PrimitiveMeshShapes, IndicesAreWholeTrianglesInRange) {
    const MeshData m = MeshLibrary::generate(GetParam().kind);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
}

// A renderer culls by winding: a face wound the wrong way vanishes, a normal pointing inwards
// lights the shape from behind.
TEST_P(PrimitiveMeshShapes, TrianglesFaceOutwardAndNormalsAgree) {
    const ShapeCase& c = GetParam();
    const MeshData m = MeshLibrary::generate(c.kind);
    int faces = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const MeshVertex& a = m.vertices[m.indices[t]];
        const MeshVertex& b = m.vertices[m.indices[t + 1]];
        const MeshVertex& d = m.vertices[m.indices[t + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, d.position - a.position);
        if (glm::length(n) < 1e-9f) continue;  // the cone's apex row has empty triangles
        ++faces;
        const glm::vec3 centroid = (a.position + b.position + d.position) / 3.0f;
        if (c.closed) {
            EXPECT_GT(glm::dot(n, centroid), 0.0f) << meshKindName(c.kind) << " triangle " << t / 3;
        }
        for (const MeshVertex* v : {&a, &b, &d}) {
            EXPECT_NEAR(glm::length(v->normal), 1.0f, 1e-4f);
            EXPECT_GT(glm::dot(glm::normalize(n), v->normal), 0.0f) << meshKindName(c.kind) << " triangle " << t / 3;
        }
    }
    EXPECT_GT(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, PrimitiveMeshShapes,
    ::testing::Values(ShapeCase{MeshKind::Box, glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      ShapeCase{MeshKind::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      ShapeCase{MeshKind::Cylinder, glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      ShapeCase{MeshKind::Capsule, glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      ShapeCase{MeshKind::Cone, glm::vec3(-0.5f), glm::vec3(0.5f), true},
                      ShapeCase{MeshKind::Plane, glm::vec3(-0.5f, 0.0f, -0.5f), glm::vec3(0.5f, 0.0f, 0.5f), false}),
    [](const auto& info) { return std::string(meshKindName(info.param.kind)); });

TEST(PrimitiveMesh, PlaneFacesUpAndTheCameraQuadFacesTheCamera) {
    for (const MeshVertex& v : PrimitiveMesh::plane().vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    const MeshData quad = PrimitiveMesh::quad();
    const glm::vec3 a = quad.vertices[quad.indices[0]].position, b = quad.vertices[quad.indices[1]].position,
                    c = quad.vertices[quad.indices[2]].position;
    EXPECT_LT(glm::cross(b - a, c - a).z, 0.0f);  // towards a camera that looks along +Z
}

TEST(PrimitiveMesh, TooFewSegmentsStillMakeASolid) {
    const MeshData coarse = PrimitiveMesh::sphere(0, 0);
    EXPECT_GE(coarse.triangleCount(), 6u);
    EXPECT_NEAR(coarse.boundsMax().y, 0.5f, 1e-5f);
}

// A stretched capsule keeps round ends: its caps are a quarter of its height each.
TEST(PrimitiveMesh, CapsuleShaftIsStraightBetweenItsCaps) {
    for (const MeshVertex& v : PrimitiveMesh::capsule().vertices) {
        const float radial = std::hypot(v.position.x, v.position.z);
        if (std::abs(v.position.y) <= 0.25f - 1e-5f) {
            EXPECT_NEAR(radial, 0.5f, 1e-4f);
        } else {
            EXPECT_LE(radial, 0.5f + 1e-5f);
        }
    }
}

TEST(MeshLibrary, InstanceNormalsSurviveNonUniformScale) {
    // A box squashed to a slab: a side normal must stay horizontal and of unit length after the
    // shader multiplies it by the normal matrix.
    const glm::mat4 model = glm::scale(glm::mat4(1.0f), glm::vec3(4.0f, 0.25f, 1.0f));
    const MeshInstance inst = MeshLibrary::instanceFor(model, glm::vec4(1.0f), false);
    const glm::mat3 normal(glm::vec3(inst.normalColumns[0]), glm::vec3(inst.normalColumns[1]), glm::vec3(inst.normalColumns[2]));
    const glm::vec3 slanted = glm::normalize(normal * glm::normalize(glm::vec3(1, 1, 0)));
    // The face of the squashed shape with that normal leans towards Y far more than towards X.
    EXPECT_GT(std::abs(slanted.y), std::abs(slanted.x));
    EXPECT_EQ(inst.flags.x, 0.0f);
    EXPECT_EQ(MeshLibrary::instanceFor(model, glm::vec4(1.0f), true).flags.x, 1.0f);
}

} // namespace
} // namespace ta
