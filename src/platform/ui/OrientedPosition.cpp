#include "platform/ui/OrientedPosition.h"

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace ta {

void OrientedPosition::setPositions(const glm::vec2& landscape, const glm::vec2& portrait) {
    landscape_ = landscape;
    portrait_ = portrait;
    set_ = true;
    placedVersion_ = 0;
    place();
}

void OrientedPosition::onEnable() {
    placedVersion_ = 0;
    place();
}

void OrientedPosition::update() { place(); }

// At each change of the screen and when shown again: in between the element is free to be moved
// by others.
void OrientedPosition::place() {
    if (!set_) return;
    const Screen& screen = engine().service<Screen>();
    if (placedVersion_ == screen.version()) return;
    placedVersion_ = screen.version();
    rectTransformOf(gameObject()).setAnchoredPosition(positionFor(screen.width(), screen.height()));
}

} // namespace ta
