/*
 * Throws one volley of snowballs at start and another each time the timer fills. MakeSnowBalls()
 * draws all its points and speeds before it launches anything, and leaves the drawn indices in the
 * rd and sp fields. Picks differ within a volley, but nothing keeps the next volley from repeating
 * them.
 */
#include "maps/MapTraps7.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

void MapTraps7::start() { MakeSnowBalls(); }

void MapTraps7::update() {
    timeRun += Time::deltaTime();
    if (timeRun < kVolleySeconds) return;
    timeRun = 0;
    MakeSnowBalls();
}

// Point and speed drawn in turns, each redrawn until it differs from those before it; an arena
// with fewer than three points throws as many balls as it has.
void MapTraps7::MakeSnowBalls() {
    const int available = static_cast<int>(startPo.size());
    if (available < kVolleySize) warnOnce("fewer than three snowball launch points");
    const int balls = std::min(kVolleySize, available);
    // Only the fields of balls really thrown are written: with two launch points, rdC and spC keep
    // their earlier values.
    int* namedPoints[kVolleySize] = {&rdA, &rdB, &rdC};
    int* namedSpeeds[kVolleySize] = {&spA, &spB, &spC};
    std::vector<int> points, speeds;
    for (int i = 0; i < balls; ++i) {
        points.push_back(*namedPoints[i] = drawApart(available, points));
        speeds.push_back(*namedSpeeds[i] = drawApart(static_cast<int>(speed.size()), speeds));
    }
    for (int i = 0; i < balls; ++i) launch(points[static_cast<size_t>(i)], speeds[static_cast<size_t>(i)]);
}

// Redraws on a clash, so it ends only while an index is still free. For the third ball two of the
// four speeds are left, and at least one point is, because the ball count never exceeds the
// points.
int MapTraps7::drawApart(int available, const std::vector<int>& taken) {
    int d = 0;
    do d = Random::range(0, available);
    while (std::find(taken.begin(), taken.end(), d) != taken.end());
    return d;
}

void MapTraps7::launch(int point, int speedIndex) {
    const Transform* from = startPo[static_cast<size_t>(point)].get();
    // An unset launch point costs the volley that one ball; the others still fly.
    if (!from) return;
    GameObject* ball = makeHazard(prefabStones, from->position(), from->rotation(),
                                  traps ? &traps->transform() : nullptr, true);
    if (!ball) return;
    if (auto* body = ball->getComponent<Rigidbody>())
        body->setVelocity(ball->transform().forward() * speed[static_cast<size_t>(speedIndex)]);
}

} // namespace ta
