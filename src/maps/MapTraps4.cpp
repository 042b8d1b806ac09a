/*
 * Launches a bomber at start and another each time the flight clock runs out, flying the planes
 * forward in between. MakeBombPlane() picks the lane and adds an escort to every third launch. The
 * main plane and the escort have separate clocks, and each plane is removed when its own reaches
 * kFlightSeconds.
 */
#include "maps/MapTraps4.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace ta {

void MapTraps4::start() { MakeBombPlane(); }

void MapTraps4::update() {
    const float dt = Time::deltaTime();
    // The main plane's clock runs with or without a plane: a lost plane never stops the launches.
    timeMake += dt;
    if (bbPlane) fly(*bbPlane, dt);
    // The old plane goes before the new one is made, because bbPlane holds just one. At speed 20 a
    // flight covers about 100 units.
    if (timeMake >= kFlightSeconds) {
        timeMake = 0;
        if (bbPlane && !bbPlane->destroyPending()) engine().destroy(bbPlane.get());
        bbPlane.reset();
        MakeBombPlane();
    }
    // Pairs are three launches apart, about 15 s, so an escort is gone long before bbPlane2 is
    // needed again.
    if (!bbPlane2) return;
    timeMake2 += dt;
    fly(*bbPlane2, dt);
    if (timeMake2 < kFlightSeconds) return;
    timeMake2 = 0;
    if (!bbPlane2->destroyPending()) engine().destroy(bbPlane2.get());
    bbPlane2.reset();
}

// Left behind, a plane would hang where it was and bomb that spot for ever: the planes go with
// their controller's switch.
void MapTraps4::onDisable() {
    for (Ref<GameObject>* plane : {&bbPlane, &bbPlane2}) {
        if (*plane && !(*plane)->destroyPending()) engine().destroy(plane->get());
        plane->reset();
    }
    // With the clocks at zero, update() waits a full interval after the controller is enabled
    // again; timesShow keeps its place in the round of three.
    timeMake = timeMake2 = 0;
}

void MapTraps4::fly(GameObject& plane, float dt) const {
    plane.transform().translate(plane.transform().forward() * dt * speed);
}

void MapTraps4::MakeBombPlane() {
    const int lanes = static_cast<int>(fireBombs.size());
    if (lanes == 0) {
        warnOnce("no plane lanes");
        return;
    }
    ++timesShow;
    // Counting from 0, the first two launches are single and the third, about 10 s in, is a pair.
    if (timesShow >= kLaunchesPerPair) {
        timesShow = 0;
        valueRd = Random::range(0, lanes);
        bbPlane = planeAt(valueRd);
        if (lanes < 2) {
            warnOnce("one plane lane: no escort");
            return;
        }
        // The escort takes the next lane up, or the one below when the main plane has the last: of
        // 5 lanes, lane 4 pairs with 3 and lane 2 with 3.
        valueRd2 = valueRd == lanes - 1 ? valueRd - 1 : valueRd + 1;
        bbPlane2 = planeAt(valueRd2);
        timeMake2 = 0;
        return;
    }
    valueRd = Random::range(0, lanes);
    bbPlane = planeAt(valueRd);
}

GameObject* MapTraps4::planeAt(int lane) {
    const Transform* from = fireBombs[static_cast<size_t>(lane)].get();
    // A lane with no start point gives no plane this time; the next launch draws again.
    if (!from) return nullptr;
    GameObject* plane = makeHazard(prefabBombPlane, from->position(), from->rotation(), traps.get(), false);
    if (plane) plane->transform().setLocalScale(glm::vec3(1.0f));
    return plane;
}

} // namespace ta
