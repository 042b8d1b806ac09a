/*
 * Pointer events set and clear a held flag that update polls, so the cannon is asked to shoot once
 * per frame between press and release. The shared stick steps run alongside with a null knob, so
 * only the base moves.
 */
#include "player/DynamicBtnShoot.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/TankShooting.h"

namespace ta {

void DynamicBtnShoot::awake() {
    instance = this;
    stick_.remember(bgJoy.get());
}

void DynamicBtnShoot::onDestroy() {
    // Another button may have taken the slot since, so only its current holder empties it.
    if (instance.get() == this) instance.reset();
}

void DynamicBtnShoot::update() {
    if (!check) return;
    if (TankShooting* cannon = TankShooting::Instance()) cannon->Shooting();
}

void DynamicBtnShoot::onPointerDown(PointerEventData& event) {
    stick_.press(event.position, nullptr);
    check = true;
}

void DynamicBtnShoot::onDrag(PointerEventData& event) { stick_.drag(event.position, nullptr); }

void DynamicBtnShoot::onPointerUp(PointerEventData&) {
    ActiveSkill.invoke();
    stick_.release(nullptr);
    check = false;
}

} // namespace ta
