// Draws one primitive mesh with a material at its object's transform, with an optional offset and
// scale of the mesh inside the object (a turret barrel without an extra child object).
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshKind.h"

namespace ta {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind, Material material = {}) : kind_(kind), material_(std::move(material)) {}

    MeshKind meshKind() const { return kind_; }
    void setMeshKind(MeshKind kind) { kind_ = kind; }
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(const Material& material) { material_ = material; }

    const glm::vec3& meshOffset() const { return offset_; }
    void setMeshOffset(const glm::vec3& offset) { offset_ = offset; }
    const glm::vec3& meshScale() const { return scale_; }
    void setMeshScale(const glm::vec3& scale) { scale_ = scale; }
    bool castsShadows() const { return shadows_; }
    void setCastsShadows(bool on) { shadows_ = on; }

    // The object's world matrix times the mesh offset and scale: unit mesh to world.
    glm::mat4 worldMatrix() const;

    void onEnable() override;
    void onDisable() override;

private:
    MeshKind kind_ = MeshKind::Box;
    Material material_;
    glm::vec3 offset_{0.0f};
    glm::vec3 scale_{1.0f};
    bool shadows_ = true;
};

} // namespace ta
