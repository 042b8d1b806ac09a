// What there is to draw: every enabled camera, light, mesh, particle system, line, 3D text and
// canvas of an engine, in the order they became enabled. Components add themselves when enabled
// and leave when disabled; the window backend walks these lists every frame.
#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineService.h"
#include "platform/Ref.h"

namespace ta {

class Camera;
class Canvas;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class TextMesh;

class RenderWorld : public EngineService {
public:
    explicit RenderWorld(Engine&) {}

    // Each list holds only live, enabled components on active objects.
    std::vector<Camera*> cameras() const;            // ascending depth, then enable order
    std::vector<Light*> lights() const;
    std::vector<MeshRenderer*> meshRenderers() const;
    std::vector<ParticleSystem*> particleSystems() const;
    std::vector<LineRenderer*> lineRenderers() const;
    std::vector<TextMesh*> textMeshes() const;
    // Canvases that are not inside another canvas, in draw order: ascending sort order, then
    // enable order. Walk a canvas's elements with Canvas::collectDrawList. Kept between calls
    // while no canvas came or went, no parent link changed and no sort order changed.
    std::vector<Canvas*> rootCanvases() const;
    // Goes up when a canvas comes or goes.
    std::uint64_t canvasesVersion() const { return canvasesVersion_; }

    const glm::vec3& ambientColor() const { return ambient_; }
    void setAmbientColor(const glm::vec3& rgb) { ambient_ = rgb; }

    // --- for the components themselves ---
    template <class T>
    void add(T* component) {
        listFor(component).emplace_back(component);
        if constexpr (std::is_same_v<T, Canvas>) ++canvasesVersion_;
    }
    template <class T>
    void remove(T* component) {
        removeFrom(listFor(component), component);
        if constexpr (std::is_same_v<T, Canvas>) ++canvasesVersion_;
    }

    // The running engine's render world, made on first use.
    static RenderWorld& current();

private:
    template <class T>
    static void removeFrom(std::vector<Ref<T>>& list, T* component) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == component) {
                list.erase(it);
                return;
            }
    }
    template <class T>
    static std::vector<T*> live(const std::vector<Ref<T>>& list) {
        std::vector<T*> out;
        out.reserve(list.size());
        for (const Ref<T>& r : list)
            if (T* t = r.get()) out.push_back(t);
        return out;
    }
    std::vector<Ref<Camera>>& listFor(Camera*) { return cameras_; }
    std::vector<Ref<Light>>& listFor(Light*) { return lights_; }
    std::vector<Ref<MeshRenderer>>& listFor(MeshRenderer*) { return meshes_; }
    std::vector<Ref<ParticleSystem>>& listFor(ParticleSystem*) { return particles_; }
    std::vector<Ref<LineRenderer>>& listFor(LineRenderer*) { return lines_; }
    std::vector<Ref<TextMesh>>& listFor(TextMesh*) { return texts_; }
    std::vector<Ref<Canvas>>& listFor(Canvas*) { return canvases_; }

    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<MeshRenderer>> meshes_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Ref<LineRenderer>> lines_;
    std::vector<Ref<TextMesh>> texts_;
    std::vector<Ref<Canvas>> canvases_;
    glm::vec3 ambient_{0.35f, 0.37f, 0.42f};

    // The last answer of rootCanvases and what it was worked out from.
    struct RootCanvases {
        std::vector<Ref<Canvas>> canvases;
        std::vector<int> sortOrders;
        std::uint64_t canvasesVersion = 0;
        std::uint64_t hierarchyVersion = 0;
    };
    bool stillValid(const RootCanvases& kept) const;
    std::uint64_t canvasesVersion_ = 1;
    mutable RootCanvases roots_;
};

} // namespace ta
