/*
 * Ties the popup's life to the length of its animator's current clip and writes signed text into
 * the Text that sits on the animator's object.
 */
#include "player/FloatingText.h"

#include "platform/Engine.h"
#include "platform/effects/Animator.h"
#include "platform/ui/Text.h"

namespace ta {

void FloatingText::onEnable() {
    Animator* a = animator.get();
    // Without an animator no removal is scheduled and damageText is not looked up.
    if (!a) return;
    engine().destroy(&gameObject(), a->currentClipLength(0));
    damageText = a->gameObject().getComponent<Text>();
}

void FloatingText::SetText(const std::string& text, bool check) {
    if (Text* t = damageText.get()) t->setText((check ? "+" : "-") + text);
}

} // namespace ta
