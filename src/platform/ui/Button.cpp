/*
 * Pointer clicks and clicks made from code share one path, gated by acceptsInput().
 */
#include "platform/ui/Button.h"

namespace ta {

void Button::click() {
    if (acceptsInput()) onClick_.invoke();
}

void Button::onPointerClick(PointerEventData&) { click(); }

} // namespace ta
