#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace ta {

namespace {
constexpr float kMinTargetArea = 1e-6f;  // an element scaled to nothing catches nothing

template <class Handler>
bool hasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The first object from `from` up its parents with an enabled component that handles the event.
template <class Handler>
GameObject* handlerOf(GameObject* from) {
    for (GameObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (hasHandler<Handler>(*o)) return o;
    return nullptr;
}

// Calls every enabled handler on the object. The list is taken first: a handler may add or
// disable components of its own object. True when any handler ran (and so may have changed
// the UI).
template <class Handler, class Call>
bool deliver(GameObject* object, Call call) {
    if (!object || !object->alive()) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
    bool ran = false;
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(c));
        ran = true;
    }
    return ran;
}
} // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem& EventSystem::current() { return Engine::current().service<EventSystem>(); }

// Contract: events are handled in the order the frame's input holds them; the raycast targets are
// taken once and taken again after any press or release that reached a handler, since handlers
// open and close panels; a press on nothing changes nothing.
void EventSystem::processInput(Engine& engine) {
    targetsValid_ = false;
    fitCanvasesToScreen(engine);
    for (const PointerEvent& event : engine.input().pointerEvents()) handle(engine, event);
}

// A canvas fits itself whenever it is enabled or its mode or reference changes; what is left is a
// screen that changed size, or canvases that came in meanwhile: only then are they all looked at.
void EventSystem::fitCanvasesToScreen(Engine& engine) {
    RenderWorld* world = engine.findService<RenderWorld>();
    if (!world) return;
    const Screen* screen = engine.findService<Screen>();
    const unsigned screenVersion = screen ? screen->version() : 0;
    if (screen && screenVersion == fittedScreen_ && world->canvasesVersion() == fittedCanvases_) return;
    for (Canvas* canvas : world->rootCanvases()) canvas->fitToScreen();
    fittedScreen_ = screenVersion;
    fittedCanvases_ = world->canvasesVersion();
}

void EventSystem::beforeSceneUnload(Engine&) {
    pointers_.clear();
    targets_.clear();
    targetsValid_ = false;
}

void EventSystem::handle(Engine& engine, const PointerEvent& event) {
    PointerState& state = pointers_[event.pointerId];
    switch (event.phase) {
    case PointerPhase::Down:
        if (state.down) {
            Log::warn("ui", "pointer {} went down twice; releasing it first", event.pointerId);
            release(state, event);
        }
        press(engine, state, event);
        break;
    case PointerPhase::Move:
        if (state.down) move(state, event);
        else {
            state.data.position = event.position;
            state.overUi = topmost(event.position) != nullptr;
        }
        break;
    case PointerPhase::Up:
        if (state.down) release(state, event);
        pointers_.erase(event.pointerId);
        break;
    }
}

void EventSystem::press(Engine& engine, PointerState& state, const PointerEvent& event) {
    GameObject* hit = topmost(event.position);
    state = PointerState{};
    state.down = true;
    state.overUi = hit != nullptr;
    state.downTime = engine.time().unscaledTime;
    state.eligibleForClick = true;
    PointerEventData& data = state.data;
    data.pointerId = event.pointerId;
    data.position = data.pressPosition = event.position;
    data.hovered = hit;
    GameObject* downTarget = handlerOf<IPointerDownHandler>(hit);
    GameObject* clickTarget = handlerOf<IPointerClickHandler>(hit);
    // Without a down handler the click handler takes the press (and hears the release).
    data.pointerPress = downTarget ? downTarget : clickTarget;
    data.pointerDrag = handlerOf<IDragHandler>(hit);
    if (!data.pointerDrag) data.pointerDrag = handlerOf<IBeginDragHandler>(hit);
    state.clickTarget = clickTarget;
    if (deliver<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.onPointerDown(data); }))
        targetsValid_ = false;
}

void EventSystem::updateHeldTime(PointerState& state, const glm::vec2& position) {
    state.data.delta = position - state.data.position;
    state.data.position = position;
    state.data.heldTime = engine_.time().unscaledTime - state.downTime;
}

void EventSystem::move(PointerState& state, const PointerEvent& event) {
    updateHeldTime(state, event.position);
    PointerEventData& data = state.data;
    GameObject* dragTarget = data.pointerDrag.get();
    if (!dragTarget) return;
    if (!data.dragging && glm::length(event.position - data.pressPosition) >= dragThreshold_) {
        data.dragging = true;
        deliver<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.onBeginDrag(data); });
        // A drag taken by something else (a scroll view under a button) ends the button's press.
        if (data.pointerPress.get() != dragTarget) {
            GameObject* pressed = data.pointerPress.get();
            deliver<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(data); });
            data.pointerPress.reset();
            state.eligibleForClick = false;
        }
    }
    if (data.dragging) deliver<IDragHandler>(dragTarget, [&](IDragHandler& h) { h.onDrag(data); });
}

void EventSystem::release(PointerState& state, const PointerEvent& event) {
    updateHeldTime(state, event.position);
    PointerEventData& data = state.data;
    GameObject* hit = topmost(event.position);
    data.hovered = hit;
    GameObject* clickAtRelease = handlerOf<IPointerClickHandler>(hit);
    bool ran = deliver<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(data); });
    GameObject* clickTarget = state.clickTarget.get();
    if (state.eligibleForClick && clickTarget && clickTarget == clickAtRelease)
        ran |= deliver<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.onPointerClick(data); });
    if (data.dragging)
        ran |= deliver<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(data); });
    state.down = false;
    state.overUi = false;
    data.dragging = false;
    if (ran) targetsValid_ = false;
}

void EventSystem::rebuildTargets() {
    targetsValid_ = true;
    targets_.clear();
    const RenderWorld* world = engine_.findService<RenderWorld>();
    if (!world) return;
    for (Canvas* canvas : world->rootCanvases()) {
        // A canvas in the world draws in the 3D scene; only screen overlays catch the pointer.
        if (canvas->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay) continue;
        scratch_.clear();
        canvas->collectDrawList(scratch_);
        for (const UiDrawItem& item : scratch_) {
            if (!item.graphic->raycastTarget()) continue;
            if (item.screenRect.size.x * item.screenRect.size.y < kMinTargetArea) continue;
            Target t;
            t.object = item.object;
            t.screenRect = item.screenRect;
            const glm::mat4& m = item.worldMatrix;
            t.axisAligned = m[0][1] == 0.0f && m[1][0] == 0.0f;
            if (!t.axisAligned) {
                t.screenToLocal = glm::inverse(m);
                t.localRect = item.localRect;
            }
            t.clipped = item.clipped;
            t.clipRect = item.clipRect;
            targets_.push_back(std::move(t));
        }
    }
    scratch_.clear();
}

bool EventSystem::hits(const Target& target, const glm::vec2& screen) {
    if (target.clipped && !target.clipRect.contains(screen)) return false;
    if (!target.screenRect.contains(screen)) return false;
    if (target.axisAligned) return true;
    const glm::vec2 local(target.screenToLocal * glm::vec4(screen, 0.0f, 1.0f));
    return target.localRect.contains(local);
}

GameObject* EventSystem::topmost(const glm::vec2& screen) {
    if (!targetsValid_) rebuildTargets();
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (hits(*it, screen))
            if (GameObject* o = it->object.get(); o && o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* EventSystem::raycast(const glm::vec2& screen) {
    targetsValid_ = false;
    return topmost(screen);
}

std::vector<GameObject*> EventSystem::raycastAll(const glm::vec2& screen) {
    rebuildTargets();
    std::vector<GameObject*> out;
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (hits(*it, screen))
            if (GameObject* o = it->object.get(); o && o->activeInHierarchy()) out.push_back(o);
    return out;
}

bool EventSystem::pointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.overUi;
}

bool EventSystem::anyPointerOverUi() const {
    for (const auto& [id, state] : pointers_)
        if (state.overUi) return true;
    return false;
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.down) return nullptr;
    return it->second.data.pointerPress.get();
}

} // namespace ta
