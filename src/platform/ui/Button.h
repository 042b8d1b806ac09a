// A control that calls its click listeners when pressed and released over it. A button that is
// not interactable ignores presses and shows its disabled look.
#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ta {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }
    // Calls the listeners as a click would (nothing when the button does not accept input).
    void click();

    void onPointerClick(PointerEventData& event) override;

private:
    UiEvent<> onClick_;
};

} // namespace ta
