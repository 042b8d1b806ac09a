// A scriptable advertising service for tests: records every call, loads when told to, and fires
// its events when the test says, from the calling thread or any other.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/outside/AdvertisingSdk.h"

namespace ta::testing {

class FakeAdvertising : public AdvertisingSdk {
public:
    std::vector<std::string> calls;
    bool interstitialReady = false;   // the next interstitial load finishes at once
    bool interstitialStillLoading = false;
    bool rewardedReady = false;
    int interstitialsShown = 0;
    int rewardedShown = 0;

    void initialize(const std::string& id) override { calls.push_back("initialize " + id); }
    void loadBanner(const std::string& id) override { calls.push_back("banner " + id); }
    void hideBanner() override { calls.push_back("hide banner"); }
    void loadInterstitial(const std::string& id, std::function<void()> onClosed) override {
        calls.push_back("load interstitial " + id);
        interstitialClosed = std::move(onClosed);
        loaded_ = interstitialReady;
    }
    bool interstitialLoaded() const override { return loaded_; }
    bool interstitialLoading() const override { return interstitialStillLoading; }
    void showInterstitial() override {
        calls.push_back("show interstitial");
        ++interstitialsShown;
        loaded_ = false;
    }
    void subscribeRewarded(std::function<void()> onEarned, std::function<void()> onClosed) override {
        calls.push_back("subscribe rewarded");
        earned = std::move(onEarned);
        closed = std::move(onClosed);
    }
    void loadRewarded(const std::string& id) override { calls.push_back("load rewarded " + id); }
    bool rewardedLoaded() const override { return rewardedReady; }
    void showRewarded() override {
        calls.push_back("show rewarded");
        ++rewardedShown;
    }

    // The SDK's events, as the test fires them.
    std::function<void()> interstitialClosed, earned, closed;

private:
    bool loaded_ = false;
};

} // namespace ta::testing
