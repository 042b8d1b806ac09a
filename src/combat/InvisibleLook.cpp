/*
 * Times an invisibility whose flag and timer belong to the caller, putting the look on each step
 * until kSeconds have passed.
 */
#include "combat/InvisibleLook.h"

#include "platform/render/MeshRenderer.h"

namespace ta {

namespace {
void wear(std::initializer_list<MeshRenderer*> meshes, const Material& material) {
    for (MeshRenderer* mesh : meshes)
        if (mesh) mesh->setMaterial(material);
}
} // namespace

void InvisibleLook::step(bool& invisible, float& timer, float dt, std::initializer_list<MeshRenderer*> meshes,
                         const Material& look, const std::vector<Material>& materials, int type) {
    if (!invisible) return;
    timer += dt;
    wear(meshes, look);
    if (timer < kSeconds) return;
    // Back to 0 so that the next invisibility lasts its full time.
    timer = 0;
    invisible = false;
    // A type outside the list has no material to return to, so the meshes keep the look.
    if (type >= 0 && type < static_cast<int>(materials.size())) wear(meshes, materials[static_cast<size_t>(type)]);
}

} // namespace ta
