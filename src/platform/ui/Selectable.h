// Base of the controls (button, slider, scroll bar): an interactable switch, the pressed state,
// and a colour tint laid over a target graphic to show normal, pressed and disabled looks.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace ta {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };
    struct Tints {
        glm::vec4 normal{1.0f};
        glm::vec4 pressed{0.8f, 0.8f, 0.8f, 1.0f};
        glm::vec4 disabled{0.8f, 0.8f, 0.8f, 0.5f};
    };

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    State state() const;
    const Tints& tints() const { return tints_; }
    void setTints(const Tints& tints);

    // The graphic that shows the state; the Graphic on this object unless set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);

    // A press the control took, and the end of that press (a release, a drag that a scroll view
    // behind the control took over, or the control hidden while held): for feedback that must
    // leave the drag to the view.
    UiEvent<>& onPressed() { return onPressed_; }
    UiEvent<>& onReleased() { return onReleased_; }

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;
    void onEnable() override;
    void onDisable() override;

protected:
    // Interactable, enabled and on an active object.
    bool acceptsInput() const { return interactable_ && isActiveAndEnabled(); }
    void applyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Tints tints_;
    Ref<Graphic> target_;
    bool targetSet_ = false;
    UiEvent<> onPressed_;
    UiEvent<> onReleased_;
};

} // namespace ta
