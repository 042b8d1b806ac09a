// The bridge through which game code asks for adverts and sharing. The first one made is kept
// across scene loads; a later copy hides and removes its whole object at once, so the services
// that share its object start only once a run. It sets the window's target frame rate.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class KIVBridge : public Component {
public:
    static constexpr int kTargetFrameRate = 60;

    inline static Ref<KIVBridge> instance;
    static KIVBridge* Instance() { return instance.get(); }

    // Shows an interstitial advert when one is ready; onDone runs once it is closed (at once here).
    void ShowInterstitial(std::function<void()> onDone);
    // Asks for a rewarded video: onDone when the reward was earned, onFailed when the video closed
    // without it. No advert service is wired to the bridge, so neither ever runs.
    void ShowRewarded(std::function<void()> onDone, std::function<void()> onFailed);
    // Whether a rewarded video could be shown now: never, while no advert service is wired.
    bool IsRewardedReady() const { return false; }
    // Sharing through the bridge does nothing; the sharing component shares on its own.
    void Share() { ++sharesRequested; }

    int interstitialsRequested = 0;
    int rewardedRequested = 0;
    int sharesRequested = 0;

    void awake() override;
    void start() override;
};

} // namespace ta
