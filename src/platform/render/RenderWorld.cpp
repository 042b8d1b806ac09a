/*
 * Answers what there is to draw by copying the live entries out of the lists that components join
 * and leave. Cameras are sorted again on each call. Finding the root canvases takes a walk up the
 * parents of each live canvas, so that answer is kept in roots_ and reused while stillValid
 * accepts it; even a const call may therefore write to this object.
 */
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
    // A stable sort keeps enable order among cameras of equal depth.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

std::vector<Light*> RenderWorld::lights() const { return live(lights_); }
std::vector<MeshRenderer*> RenderWorld::meshRenderers() const { return live(meshes_); }
std::vector<ParticleSystem*> RenderWorld::particleSystems() const { return live(particles_); }
std::vector<LineRenderer*> RenderWorld::lineRenderers() const { return live(lines_); }
std::vector<TextMesh*> RenderWorld::textMeshes() const { return live(texts_); }

namespace {
// A disabled canvas above does not count, so an enabled one beneath it can be a root itself.
bool insideAnotherCanvas(const Canvas& canvas) {
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>(); c && c->isActiveAndEnabled()) return true;
    return false;
}
} // namespace

bool RenderWorld::stillValid(const RootCanvases& kept) const {
    // canvasesVersion_ starts at 1 and the kept copy at 0, so the first call works the answer out.
    if (kept.canvasesVersion != canvasesVersion_ || kept.hierarchyVersion != Transform::hierarchyVersion()) return false;
    for (size_t i = 0; i < kept.canvases.size(); ++i) {
        const Canvas* c = kept.canvases[i].get();
        // Sort orders are compared one by one because neither version covers a change to them.
        if (!c || c->sortOrder() != kept.sortOrders[i]) return false;
    }
    return true;
}

std::vector<Canvas*> RenderWorld::rootCanvases() const {
    std::vector<Canvas*> out;
    if (stillValid(roots_)) {
        out.reserve(roots_.canvases.size());
        for (const Ref<Canvas>& c : roots_.canvases) out.push_back(c.get());
        return out;
    }
    for (Canvas* c : live(canvases_))
        if (!insideAnotherCanvas(*c)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    // Both arrays are filled from the sorted list, so index i means the same canvas in each, as
    // stillValid needs.
    roots_.canvases.assign(out.begin(), out.end());
    roots_.sortOrders.clear();
    for (const Canvas* c : out) roots_.sortOrders.push_back(c->sortOrder());
    roots_.canvasesVersion = canvasesVersion_;
    roots_.hierarchyVersion = Transform::hierarchyVersion();
    return out;
}

RenderWorld& RenderWorld::current() { return Engine::current().service<RenderWorld>(); }

} // namespace ta
