// An on-screen popup text (a healing or damage number): plays its animation once and removes
// itself when the clip ends.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Animator;
class Text;

class FloatingText : public Component {
public:
    Ref<Animator> animator;  // scene data
    Ref<Text> damageText;

    // "+" before the text when `check` is true, else "-".
    void SetText(const std::string& text, bool check);

    void onEnable() override;
};

} // namespace ta
