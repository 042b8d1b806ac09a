// Base of what a canvas draws (images, texts): a colour, whether it catches the pointer, and a
// tint that a button or slider lays over it to show its state.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ta {

class RectTransform;

class Graphic : public Component {
public:
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& rgba) { color_ = rgba; }
    // The colour to draw: colour times the state tint.
    glm::vec4 drawColor() const { return color_ * tint_; }
    const glm::vec4& tint() const { return tint_; }
    void setTint(const glm::vec4& rgba) { tint_ = rgba; }

    // Only raycast targets catch the pointer (and hide what lies below them from it).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The object's RectTransform (added when missing).
    RectTransform& rectTransform() const;

    void awake() override;
    void onDestroy() override;

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

} // namespace ta
