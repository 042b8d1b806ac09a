// The small bullet picker: marks one option and records it. Nothing reads the pick; a tank's
// bullet type is its own.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;

class ChooseBullets : public Component {
public:
    // One child per option; each option's second child is its picked mark.
    Ref<GameObject> ctnBullets;

    void PickOption(int index);
};

} // namespace ta
