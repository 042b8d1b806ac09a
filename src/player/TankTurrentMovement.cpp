/*
 * Moves and aims the player's turret as an object separate from its tank. start takes it out of
 * the tank's hierarchy, so from then on update has to carry it along: it places the turret at the
 * marker, picks a target as seen from that new position, and turns towards it. The target is
 * chosen afresh each frame, and with none the turret keeps its heading.
 */
#include "player/TankTurrentMovement.h"

#include <algorithm>

#include "combat/TargetChoice.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "player/FixedJoystickTurn.h"
#include "player/TankMovement.h"
#include "state/BattleSeam.h"

namespace ta {

void TankTurrentMovement::RotateTowards(Transform& targetTank, Transform& itMe, float speeds) {
    glm::vec3 direction = targetTank.position() - itMe.position();
    // Normalising a zero vector would give NaN, so two tanks at the same point end the turn here.
    if (glm::length(direction) <= 0) return;
    // Normalised first, flattened after: a target above or below turns the turret less far.
    direction = glm::normalize(direction);
    direction.y = 0;
    // A target straight above or below has nothing left once y is dropped, and so gives no
    // heading.
    if (glm::length(direction) <= 0) return;
    const glm::quat desired = lookRotation(direction);
    // The share is of the angle still left: at rate 10 and 1/60 second it is about 0.17, so 90
    // degrees shrink by 15, then 75 by 12.5. The clamp stops a frame longer than 0.1 second from
    // turning past the target.
    const float t = std::clamp(Time::deltaTime() * speeds, 0.0f, 1.0f);
    itMe.setRotation(glm::slerp(itMe.rotation(), desired, t));
}

void TankTurrentMovement::awake() {
    instance = this;
    // Without the overlay turnJoystick stays as it was; with an overlay that lacks child 1 it
    // becomes null.
    if (GameObject* overlay = engine().find(TankMovement::kOverlayName)) {
        Transform* aim = overlay->transform().child(1);
        turnJoystick = aim ? aim->gameObject().getComponent<FixedJoystickTurn>() : nullptr;
    }
}

void TankTurrentMovement::start() {
    playerNT = BattleSeam::currentEffectsContainer();
    transform().setParent(playerNT ? &playerNT->transform() : nullptr);
}

void TankTurrentMovement::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void TankTurrentMovement::update() {
    followTank();
    chooseTarget();
    if (Transform* target = tankNear.get()) RotateTowards(*target, transform(), kTurnRate);
}

void TankTurrentMovement::followTank() {
    // The turret keeps its own height: a marker at (3, 1, 7) and a turret at height 2 give (3, 2,
    // 7).
    const float y = transform().position().y;
    if (dot && dot->gameObject().activeInHierarchy()) {  // parked with a dead or disabled tank
        const glm::vec3 at = dot->position();
        transform().setPosition({at.x, y, at.z});
    } else {
        transform().setPosition({kParkedXZ, y, kParkedXZ});
    }
}

void TankTurrentMovement::chooseTarget() {
    // Cleared first, so an empty list leaves no target from the frame before.
    distaceTarget = 0;
    tankNear = nullptr;
    const std::span<const Ref<Transform>> list = BattleSeam::currentTargetList();
    // Must come before list.front(), which needs at least one entry.
    if (list.empty()) return;
    // Entry 0 is the player's own tank.
    const TargetChoice choice = TargetChoice::nearest(list, transform().position(), list.front().get());
    tankNear = choice.target;
    distaceTarget = choice.distance;
}

} // namespace ta
