/*
 * Turns the interactable and pressed flags into the tint of a target graphic. The setters and the
 * pointer callbacks change their data first and then call applyTint, which reads it back through
 * state(). Press and release listeners run last, so they see the finished state.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace ta {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    applyTint();
}

Selectable::State Selectable::state() const {
    if (!interactable_) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::setTints(const Tints& tints) {
    tints_ = tints;
    applyTint();
}

Graphic* Selectable::targetGraphic() const { return targetSet_ ? target_.get() : getComponent<Graphic>(); }

void Selectable::setTargetGraphic(Graphic* graphic) {
    // Runs before target_ changes, while targetGraphic() still finds the old graphic, which would
    // otherwise keep its last tint.
    if (Graphic* old = targetGraphic(); old && old != graphic) old->setTint(glm::vec4(1.0f));
    target_ = graphic;
    // From here on a null target means no graphic, not a fallback to this object's own.
    targetSet_ = true;
    applyTint();
}

void Selectable::applyTint() {
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    switch (state()) {
    case State::Normal: graphic->setTint(tints_.normal); break;
    case State::Pressed: graphic->setTint(tints_.pressed); break;
    case State::Disabled: graphic->setTint(tints_.disabled); break;
    }
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!acceptsInput()) return;
    pressed_ = true;
    applyTint();
    onPressed_.invoke();
}

void Selectable::onPointerUp(PointerEventData&) {
    // A release may follow a press that was refused; listeners then hear nothing.
    const bool wasPressed = pressed_;
    pressed_ = false;
    applyTint();
    if (wasPressed) onReleased_.invoke();
}

void Selectable::onEnable() { applyTint(); }

// A control hidden while held ends its press there: no release will reach it.
void Selectable::onDisable() {
    const bool wasPressed = pressed_;
    pressed_ = false;
    applyTint();
    if (wasPressed) onReleased_.invoke();
}

} // namespace ta
