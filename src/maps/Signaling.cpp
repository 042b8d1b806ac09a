/*
 * Adds up frame time and removes the marker at its limit.
 */
#include "maps/Signaling.h"

#include "platform/Time.h"

namespace ta {

void Signaling::update() {
    time += Time::deltaTime();
    if (time >= kLifeSeconds) removeSelf();
}

} // namespace ta
