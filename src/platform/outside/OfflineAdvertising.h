// The advertising service of a game with no advertising network: nothing ever loads, so no
// advert is ever shown and no event ever fires. Each request is logged once at debug level.
#pragma once
#include "platform/outside/AdvertisingSdk.h"

namespace ta {

class OfflineAdvertising : public AdvertisingSdk {
public:
    void initialize(const std::string& appId) override;
    void loadBanner(const std::string& unitId) override;
    void hideBanner() override {}
    void loadInterstitial(const std::string& unitId, std::function<void()> onClosed) override;
    bool interstitialLoaded() const override { return false; }
    bool interstitialLoading() const override { return false; }
    void showInterstitial() override {}
    void subscribeRewarded(std::function<void()>, std::function<void()>) override {}
    void loadRewarded(const std::string& unitId) override;
    bool rewardedLoaded() const override { return false; }
    void showRewarded() override {}
};

} // namespace ta
