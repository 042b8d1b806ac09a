/*
 * Throws a volley at start and then on a timer, each stone leaving a different launch point with
 * that point's pose and scale.
 */
#include "maps/MapTraps2.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

void MapTraps2::start() { MakeStones(); }

void MapTraps2::update() {
    // While the switch is off the clock stands still, and it goes on from the same value later.
    if (!checkMakeStones) return;
    time += Time::deltaTime();
    if (time < kVolleySeconds) return;
    time = 0;
    MakeStones();
}

void MapTraps2::MakeStones() {
    const std::vector<int> points = drawDistinct(kVolleySize, static_cast<int>(startPo.size()));
    // drawDistinct() returns at most kVolleySize indices, so this stays in range; after a shorter
    // draw the remaining fields keep their old values.
    int* named[kVolleySize] = {&rdA, &rdB, &rdC};
    for (size_t i = 0; i < points.size(); ++i) {
        *named[i] = points[i];
        if (const Transform* from = startPo[static_cast<size_t>(points[i])].get()) launch(*from);
    }
}

void MapTraps2::launch(const Transform& from) {
    GameObject* stone = makeHazard(prefabStones, from.position(), from.rotation(),
                                   Traps ? &Traps->transform() : nullptr, true);
    if (!stone) return;
    stone->transform().setLocalScale(from.localScale());
    // The stone already has the launch point's rotation, so its forward is the direction to roll.
    if (auto* body = stone->getComponent<Rigidbody>()) body->setVelocity(stone->transform().forward() * speed);
}

} // namespace ta
