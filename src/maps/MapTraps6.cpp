/*
 * Turns part of each tower a little every frame and fires one bullet per tower whenever the shot
 * timer fills. Both jobs look their transforms up afresh by child index, and a tower whose lookup
 * gives null is passed over without stopping the others. start() has to run first, as it sets the
 * turning rate and finds the parent the bullets are put under.
 */
#include "maps/MapTraps6.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "state/BattleSeam.h"

namespace ta {

float MapTraps6::bulletSpeed(int index) {
    constexpr float kFast = 25, kSlow = 10, kUsual = 15;
    if (index == 2 || index == 4) return kFast;
    return index == 3 ? kSlow : kUsual;
}

Transform* MapTraps6::turningPart(int i) const {
    Transform* tower = traps ? traps->child(i) : nullptr;
    return tower ? tower->child(1) : nullptr;
}

Transform* MapTraps6::muzzle(int i) const {
    Transform* part = turningPart(i);
    Transform* barrel = part ? part->child(0) : nullptr;
    return barrel ? barrel->child(0) : nullptr;
}

void MapTraps6::start() {
    assetsNT = BattleSeam::currentEffectsContainer();
    speed = kTurnSpeed;
}

void MapTraps6::update() {
    const float dt = Time::deltaTime();
    if (traps) {
        // The turn is multiplied on the left, so it goes about the parent's y axis even if the
        // part is tilted. At 80 degrees a second, a 0.02 s frame turns it by 1.6 degrees.
        const glm::quat turn = glm::angleAxis(glm::radians(dt * speed), glm::vec3(0, 1, 0));
        for (int i = 0; i < traps->childCount(); ++i)
            if (Transform* part = turningPart(i)) part->setLocalRotation(turn * part->localRotation());
    }
    timeShoot += dt;
    if (timeShoot < kVolleySeconds) return;
    // Time past 0.2 s is dropped, so a frame fires at most one volley: with 0.15 s frames they
    // come 0.3 s apart.
    timeShoot = 0;
    Shoot();
}

void MapTraps6::Shoot() {
    if (!traps) return;
    // Under the effects container, so that a new round's arena starts without the old bullets.
    Transform* parent = assetsNT ? &assetsNT->transform() : nullptr;
    const float v = bulletSpeed(numIndex);
    for (int i = 0; i < traps->childCount(); ++i) {
        const Transform* from = muzzle(i);
        if (!from) continue;
        GameObject* bullet = makeHazard(prefabBullet, from->position(), from->rotation(), parent, true);
        // All towers share this prefab, so one failed spawn ends the volley.
        if (!bullet) return;
        if (auto* body = bullet->getComponent<Rigidbody>()) body->setVelocity(from->forward() * v);
    }
}

} // namespace ta
