/*
 * Keeps a single bridge object across scene loads, sets the frame rate, and merely counts the
 * adverts asked for.
 */
#include "services/KIVBridge.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/outside/FramePacing.h"

namespace ta {

void KIVBridge::awake() {
    if (instance && instance.get() != this) {
        // Hidden at once, so the other components of this copy never wake.
        gameObject().setActive(false);
        engine().destroy(&gameObject());
        Log::debug("services", "a second service bridge was made; the first one is kept");
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(&gameObject());
}

void KIVBridge::start() { engine().service<FramePacing>().setTargetFrameRate(kTargetFrameRate); }

void KIVBridge::ShowInterstitial(std::function<void()> onDone) {
    ++interstitialsRequested;
    // Nothing is shown, so there is no close to wait for; an empty function is accepted.
    if (onDone) onDone();
}

// Neither function is kept or called; the request is only counted.
void KIVBridge::ShowRewarded(std::function<void()>, std::function<void()>) { ++rewardedRequested; }

} // namespace ta
