/*
 * Runs the fire cycle from update(): stepFires() moves the present pair on, and CreateSmallFire()
 * begins a new one when neither flag is set. Two fires of each kind burn, but only the one on
 * point2 is tracked, in smallFire and bigFire, and its size and life drive the cycle.
 */
#include "maps/MapTraps3.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace ta {

void MapTraps3::update() {
    if (stepFires(Time::deltaTime())) return;  // the old pair goes at the frame's end: next frame
    // "Exists" is judged by the fires themselves, whatever removed them.
    if (checkSmallFire && !smallFire) checkSmallFire = false;
    // If the big fire vanished early, clearing its flag lets stepFires() make new ones next frame.
    if (checkBigFire && !bigFire) checkBigFire = false;
    if (!checkSmallFire && !checkBigFire) CreateSmallFire();
}

bool MapTraps3::stepFires(float dt) {
    if (!smallFire) return false;
    const float size = smallFire->localScale().x;
    if (size < kFullSize) {
        // Growth starts from the prefab's own scale: from 1 to 2 at 0.77 per second takes about
        // 1.3 s.
        smallFire->setLocalScale(glm::vec3(std::min(kFullSize, size + kGrowPerSecond * dt)));
        return false;
    }
    if (!checkBigFire) CreateBigFire();
    timeLoadFire += dt;
    if (timeLoadFire < kHoldSeconds || !bigFire) return false;
    // Hidden, not destroyed: stepFires() does nothing without smallFire, so the shrinking would
    // stop halfway.
    smallFire->gameObject().setActive(false);
    // From scale 1 down to 0.1 at 0.5 per second takes 1.8 s. The floor makes the last step land
    // on kSmallestSize itself, which ends the cycle.
    const float big = std::max(kSmallestSize, bigFire->localScale().x - kShrinkPerSecond * dt);
    bigFire->setLocalScale(glm::vec3(big));
    if (big > kSmallestSize) return false;
    clearCycle();
    return true;
}

void MapTraps3::clearCycle() {
    // The untracked fires have no reference of their own; they are reached through `traps`, where
    // fireAt() puts them.
    if (traps) engine().destroyChildren(traps->transform(), true);
    smallFire.reset();
    bigFire.reset();
    checkSmallFire = checkBigFire = false;
    timeLoadFire = 0;
}

void MapTraps3::CreateSmallFire() {
    const std::vector<int> spots = drawDistinct(kSpotsDrawn, static_cast<int>(position.size()));
    if (spots.empty()) return;
    point1 = spots[0];
    // With a single spot both fires share it.
    point2 = spots.size() > 1 ? spots[1] : spots[0];
    point3 = spots.size() > 2 ? spots[2] : point2;
    fireAt(prefabSmallFire, point1);
    smallFire = fireAt(prefabSmallFire, point2);
    // Set even if no fire was made; the next update() then finds smallFire empty, clears the flag
    // and tries again.
    checkSmallFire = true;
}

void MapTraps3::CreateBigFire() {
    if (Transform* first = fireAt(prefabBigFire, point1)) first->setLocalScale(glm::vec3(1.0f));
    bigFire = fireAt(prefabBigFire, point2);
    if (bigFire) bigFire->setLocalScale(glm::vec3(1.0f));
    checkBigFire = true;
}

Transform* MapTraps3::fireAt(const Prefab& prefab, int index) {
    if (index < 0 || index >= static_cast<int>(position.size())) return nullptr;
    const GameObject* at = position[static_cast<size_t>(index)].get();
    if (!at) return nullptr;
    const Transform& spot = at->transform();
    Transform* parent = traps ? &traps->transform() : nullptr;
    GameObject* fire = makeHazard(prefab, spot.position(), spot.rotation(), parent, false);
    return fire ? &fire->transform() : nullptr;
}

} // namespace ta
