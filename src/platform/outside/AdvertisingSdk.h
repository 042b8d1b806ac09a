// The advertising service the game talks to: one banner, one interstitial at a time and a
// single rewarded-video object. Its events may arrive on any thread.
#pragma once
#include <functional>
#include <string>

namespace ta {

class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;

    virtual void initialize(const std::string& appId) = 0;
    // A standard-size banner at the top of the screen, shown once it has loaded.
    virtual void loadBanner(const std::string& unitId) = 0;
    virtual void hideBanner() = 0;

    // Replaces the interstitial with a new one and starts loading it; `onClosed` fires when it
    // was shown and then closed.
    virtual void loadInterstitial(const std::string& unitId, std::function<void()> onClosed) = 0;
    virtual bool interstitialLoaded() const = 0;
    // A load was started and has neither finished nor failed.
    virtual bool interstitialLoading() const = 0;
    virtual void showInterstitial() = 0;

    // The rewarded-video object's two events: the reward was earned; the video closed.
    virtual void subscribeRewarded(std::function<void()> onEarned, std::function<void()> onClosed) = 0;
    virtual void loadRewarded(const std::string& unitId) = 0;
    virtual bool rewardedLoaded() const = 0;
    virtual void showRewarded() = 0;
};

} // namespace ta
