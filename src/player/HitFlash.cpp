/*
 * Compares health with the previous frame's value after the updates have run, and shows the shell
 * for kSeconds when it has dropped.
 */
#include "player/HitFlash.h"

#include "ai/CompetitorHealth.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "player/TankHealth.h"

namespace ta {

int HitFlash::health() {
    // Looked up once: this runs for every tank every frame.
    if (!player_ && !competitor_) {
        player_ = getComponent<TankHealth>();
        if (!player_) competitor_ = getComponent<CompetitorHealth>();
    }
    if (const TankHealth* p = player_.get()) return p->m_CurrentHealth;
    if (const CompetitorHealth* c = competitor_.get()) return c->m_CurrentHealth;
    return 0;
}

void HitFlash::start() {
    // The starting baseline, so a drop before the first lateUpdate still counts.
    lastHealth_ = health();
    if (flash) flash->setActive(false);
}

void HitFlash::lateUpdate() {
    const int now = health();
    if (now < lastHealth_) {
        // A second hit during a flash restarts the time instead of adding to it.
        left_ = kSeconds;
        if (flash) flash->setActive(true);
    }
    // Follows rises too: after healing from 40 to 60, a fall to 50 still flashes.
    lastHealth_ = now;
    if (left_ <= 0) return;
    left_ -= Time::deltaTime();
    if (left_ <= 0 && flash) flash->setActive(false);
}

} // namespace ta
