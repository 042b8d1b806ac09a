/*
 * Enters its object in the hazard tally on awake, takes it out on destroy, and removes launched
 * objects that pass a time or height limit.
 */
#include "maps/HazardPiece.h"

#include "maps/HazardTally.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace ta {

void HazardPiece::awake() {
    counted_ = true;
    HazardTally::objectMade(engine().time().unscaledTime);
}

void HazardPiece::onDestroy() {
    // The flag pairs each removal with an earlier entry, so the tally cannot be lowered twice.
    if (counted_) HazardTally::objectGone(engine().time().unscaledTime);
    counted_ = false;
}

void HazardPiece::update() {
    // A lifetime of zero switches off the height limit as well as the time limit.
    if (safetyLifetime <= 0) return;
    age_ += Time::deltaTime();
    if (age_ >= safetyLifetime || transform().position().y < kKillHeight) removeSelf();
}

void HazardPiece::removeSelf() {
    if (!gameObject().destroyPending()) engine().destroy(&gameObject());
}

} // namespace ta
