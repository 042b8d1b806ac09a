/*
 * Keeps a single bridge across scene loads and counts advert requests; an interstitial's callback,
 * if given, runs before ShowInterstitial returns.
 */
#include "services/KIVBridge.h"

#include "platform/Engine.h"

namespace ta {

void KIVBridge::awake() {
    if (instance && instance.get() != this) {
        engine().destroy(&gameObject());
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(&gameObject());
}

void KIVBridge::ShowInterstitial(std::function<void()> onDone) {
    ++interstitialsRequested;
    if (onDone) onDone();
}

void KIVBridge::ShowRewarded(std::function<void()>, std::function<void()>) { ++rewardedRequested; }

} // namespace ta
