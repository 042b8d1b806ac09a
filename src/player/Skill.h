// One skill slot of the battle HUD: its reload and the two images of its button.
#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ta {

struct Skill {
    float coolDown = 0.0f;  // seconds
    Ref<Image> imgSkill;    // the slot's icon
    Ref<Image> skillIcon;   // the reload overlay: the same icon, filled as the reload runs
    float currentCoolDown = 0.0f;

    // The button the slot belongs to, the mark shown while the slot is ready, and the skill id the
    // slot holds since the last opening (-1: an empty slot, disabled).
    Ref<Button> button;
    Ref<GameObject> readyMark;
    int idSkill = -1;

    bool enabled() const { return idSkill >= 0; }
    bool ready() const { return enabled() && currentCoolDown >= coolDown; }
};

} // namespace ta
