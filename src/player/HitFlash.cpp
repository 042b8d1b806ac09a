#include "player/HitFlash.h"

#include "ai/CompetitorHealth.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "player/TankHealth.h"

namespace ta {

int HitFlash::health() const {
    if (const auto* player = getComponent<TankHealth>()) return player->m_CurrentHealth;
    if (const auto* competitor = getComponent<CompetitorHealth>()) return competitor->m_CurrentHealth;
    return 0;
}

void HitFlash::start() {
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
