/*
 * Compares the health with the previous frame's in lateUpdate and restarts the countdown on a
 * drop, so several hits in one frame give one flash.
 */
#include "combat/HitFlash.h"

#include "combat/HitTarget.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace ta {

int HitFlash::health() {
    // Looked up once: this runs for every tank every frame.
    if (!health_) health_ = getComponent<HitTarget>();
    const HitTarget* h = health_.get();
    return h ? h->currentHealth() : 0;
}

void HitFlash::start() {
    // Without this baseline a hit before the first lateUpdate would go unnoticed, since
    // lastHealth_ begins at 0.
    lastHealth_ = health();
    if (flash) flash->setActive(false);
}

void HitFlash::lateUpdate() {
    const int now = health();
    if (now < lastHealth_) {
        left_ = kSeconds;
        if (flash) flash->setActive(true);
    }
    lastHealth_ = now;
    if (left_ <= 0) return;
    left_ -= Time::deltaTime();
    if (left_ <= 0 && flash) flash->setActive(false);
}

} // namespace ta
