// The bridge through which game code asks for adverts and sharing. The first one made is kept.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class KIVBridge : public Component {
public:
    inline static Ref<KIVBridge> instance;
    static KIVBridge* Instance() { return instance.get(); }

    // Shows an interstitial advert when one is ready; onDone runs once it is closed (at once here).
    void ShowInterstitial(std::function<void()> onDone);
    // Shows a rewarded video; onDone would run once it was watched, onFailed when it could not be
    // shown. No advert network is in the game, so neither runs.
    void ShowRewarded(std::function<void()> onDone, std::function<void()> onFailed);

    int interstitialsRequested = 0;
    int rewardedRequested = 0;

    void awake() override;
};

} // namespace ta
