/*
 * Writes the initialise and load requests to the log and does nothing more; the closing callback
 * of an interstitial is dropped uncalled, so game flow must not depend on it.
 */
#include "platform/outside/OfflineAdvertising.h"

#include "platform/Log.h"

namespace ta {

void OfflineAdvertising::initialize(const std::string& appId) {
    Log::debug("ads", "no advertising network in this build (app id \"{}\"): no advert will show", appId);
}

void OfflineAdvertising::loadBanner(const std::string& unitId) { Log::debug("ads", "banner \"{}\": none", unitId); }

void OfflineAdvertising::loadInterstitial(const std::string& unitId, std::function<void()>) {
    Log::trace("ads", "interstitial \"{}\": none", unitId);
}

void OfflineAdvertising::loadRewarded(const std::string& unitId) {
    Log::trace("ads", "rewarded video \"{}\": none", unitId);
}

} // namespace ta
