/*
 * Builds a popup in two levels: a root that carries FloatingText, and a child label with the text
 * and its Animator. The clip moves the label inside the root, so the root's own position is left
 * alone.
 */
#include "content/PopupText.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/effects/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/FloatingText.h"

namespace ta {

namespace {

AnimationClipPtr floatUp() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "PopupFloat";
    clip->length = PopupText::kSeconds;
    clip->sample = [](GameObject& o, float t) {
        const float f = t / PopupText::kSeconds;
        rectTransformOf(o).setAnchoredPosition({0, PopupText::kRise * f});
        if (Text* text = o.getComponent<Text>()) {
            glm::vec4 c = text->color();
            // Halfway through, f is 0.5: the label is 35 units up and alpha is 0.75, so the text
            // stays readable early and reaches zero at the end. Red, green and blue are written
            // back unchanged, which keeps a colour set elsewhere.
            c.a = 1.0f - f * f;
            text->setColor(c);
        }
    };
    return clip;
}

} // namespace

Prefab PopupText::prefab() {
    return Prefab("PopupTextPrefab", [](GameObject& root) {
        Engine& engine = root.engine();
        rectTransformOf(root).setSize({260, 90});
        GameObject* label = engine.createObject("Label", &root.transform());
        rectTransformOf(*label).setSize({260, 90});
        Text* text = label->addComponent<Text>();
        text->setFontSize(54);
        text->setBold(true);
        text->setAlignment(TextAnchor::MiddleCenter);
        text->setRaycastTarget(false);
        Animator* animator = label->addComponent<Animator>();
        animator->addState(0, {"Popup", floatUp(), "", 1.0f});
        root.addComponent<FloatingText>()->animator = animator;
    });
}

} // namespace ta
