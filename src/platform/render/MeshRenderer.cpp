/*
 * Registers a mesh renderer while it is enabled and builds its mesh's world matrix.
 */
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.h"
#include "platform/render/RenderWorld.h"

namespace ta {

glm::mat4 MeshRenderer::worldMatrix() const {
    // Both calls multiply on the right, so vertices are scaled first, then offset; scale_ does not
    // stretch offset_.
    glm::mat4 m = glm::translate(transform().localToWorldMatrix(), offset_);
    return glm::scale(m, scale_);
}

void MeshRenderer::onEnable() { engine().service<RenderWorld>().add(this); }
void MeshRenderer::onDisable() {
    if (auto* world = engine().findService<RenderWorld>()) world->remove(this);
}

} // namespace ta
