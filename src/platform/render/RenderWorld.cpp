#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TextMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace ta {

std::vector<Camera*> RenderWorld::cameras() const {
    std::vector<Camera*> out = live(cameras_);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

std::vector<Light*> RenderWorld::lights() const { return live(lights_); }
std::vector<MeshRenderer*> RenderWorld::meshRenderers() const { return live(meshes_); }
std::vector<ParticleSystem*> RenderWorld::particleSystems() const { return live(particles_); }
std::vector<LineRenderer*> RenderWorld::lineRenderers() const { return live(lines_); }
std::vector<TextMesh*> RenderWorld::textMeshes() const { return live(texts_); }

namespace {
bool insideAnotherCanvas(const Canvas& canvas) {
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) return true;
    return false;
}
} // namespace

std::vector<Canvas*> RenderWorld::rootCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : live(canvases_))
        if (!insideAnotherCanvas(*c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return out;
}

RenderWorld& RenderWorld::current() { return Engine::current().service<RenderWorld>(); }

} // namespace ta
