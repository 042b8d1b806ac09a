/*
 * Turns a battle mode into a scene path and looks it up afresh on each call, giving null when no
 * engine is running.
 */
#include "projectiles/EffectsContainer.h"

#include "platform/Engine.h"

namespace ta {

GameObject* EffectsContainer::forMode(int modePlayer) {
    if (!Engine::hasCurrent()) return nullptr;
    switch (modePlayer) {
    case 0: return Engine::current().find(kBackgroundPath);
    case 1: return Engine::current().find(kDeathmatchPath);
    case 2: return Engine::current().find(kCampaignPath);
    default: return nullptr;
    }
}

} // namespace ta
