// Delivers the frame's pointer events to the UI, first thing in the frame (processInput): down, up
// and click to the topmost raycast target under the pointer (and up its parents to a handler),
// begin drag, drag and end drag to the element that was pressed, which keeps them until release.
// Each pointer id is followed on its own, so two thumbs drive two sticks at once.
//
// The UI says when it took the input: pointerOverUi(id) is true while a pointer is held down on a
// raycast target (and, for a pointer that is not down, while it hovers over one), so game code
// never also drives the tank with a press that landed on a button.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineService.h"
#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawItem.h"

namespace ta {

class GameObject;

class EventSystem : public EngineService {
public:
    static constexpr float kDefaultDragThreshold = 5.0f;  // pixels before a press becomes a drag
    static constexpr int kPriority = -100;                // before every other service's input

    explicit EventSystem(Engine& engine);
    int priority() const override { return kPriority; }
    void processInput(Engine& engine) override;
    void beforeSceneUnload(Engine& engine) override;

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // True while this pointer is held on, or hovers over, a raycast target.
    bool pointerOverUi(int pointerId) const;
    bool anyPointerOverUi() const;
    // The objects under a screen point that catch the pointer, topmost first.
    std::vector<GameObject*> raycastAll(const glm::vec2& screen);
    // The topmost one, or null.
    GameObject* raycast(const glm::vec2& screen);
    // The object that took this pointer's press (null when the pointer is not down).
    GameObject* pressedObject(int pointerId) const;

    static EventSystem& current();

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        bool eligibleForClick = false;
        bool overUi = false;
        double downTime = 0;
        Ref<GameObject> clickTarget;
    };
    struct Target {
        Ref<GameObject> object;
        Rect screenRect;
        bool axisAligned = true;
        glm::mat4 screenToLocal{1.0f};
        Rect localRect;
        bool clipped = false;
        Rect clipRect;
    };

    void handle(Engine& engine, const PointerEvent& event);
    void press(Engine& engine, PointerState& state, const PointerEvent& event);
    void move(PointerState& state, const PointerEvent& event);
    void release(PointerState& state, const PointerEvent& event);
    void fitCanvasesToScreen(Engine& engine);
    void rebuildTargets();
    void updateHeldTime(PointerState& state, const glm::vec2& position);
    GameObject* topmost(const glm::vec2& screen);
    static bool hits(const Target& target, const glm::vec2& screen);

    Engine& engine_;
    float dragThreshold_ = kDefaultDragThreshold;
    std::map<int, PointerState> pointers_;
    std::vector<Target> targets_;
    std::vector<UiDrawItem> scratch_;
    bool targetsValid_ = false;
    unsigned fittedScreen_ = 0;           // the screen version the canvases were last fitted to
    std::uint64_t fittedCanvases_ = 0;    // and the render world's canvases then
};

} // namespace ta
