// The advert component: a banner at the top, interstitials paced by a minimum interval, and
// rewarded videos whose outcome arrives as a completion or a failure on the fixed step after
// the video closed. The SDK's events reach it through a main-thread queue.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/outside/MainThreadQueue.h"
#include "services/ServiceEvent.h"

namespace ta {

class AdvertisingSdk;

class KIVAD : public Component {
public:
    static constexpr const char* kCanShowAdKey = "CanShowAd";
    static constexpr const char* kTimeShowAdsKey = "TimeShowAds";
    static constexpr const char* kOpenAdsOnAwakeKey = "OpenAdsOnAwake";
    static constexpr const char* kRewardedLevelPlayTodayKey = "RewardedLevelPlayToday";
    static constexpr int kDefaultCanShowAd = 1;
    static constexpr float kDefaultTimeShowAds = 45.0f;

    inline static Ref<KIVAD> instance;
    static KIVAD* Instance() { return instance.get(); }

    float lastTimeShowAd = 0;  // unscaled engine time of the last interstitial shown
    ServiceEvent onRewardCompleted;
    ServiceEvent onRewardFailed;
    ServiceEvent onInterClose;
    bool rewardDone = false;
    bool rewardClose = false;
    bool interClose = false;
    std::string appId;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;

    // Stored in the preferences, read and written on every access.
    static int CanShowAd();
    static void setCanShowAd(int value);
    static float TimeShowAds();
    static void setTimeShowAds(float seconds);
    static int OpenAdsOnPlay();
    static void setOpenAdsOnPlay(int value);
    static int RewardedLevelPlayToday();
    static void setRewardedLevelPlayToday(int value);

    void ShowInterstial();
    // True when a video was shown. One request at a time: while a shown video has not closed,
    // another request is refused (false, logged).
    bool ShowRewarded(ServiceEvent onCompleted, ServiceEvent onFailed);
    bool IsRewardedReady();
    void InitHideBanner();
    // A shown video whose close has not been delivered yet.
    bool rewardedPending() const { return rewardedPending_; }

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    AdvertisingSdk& sdk();
    void Init();
    void LoadInterstitial();
    void LoadRewarded();
    void rewardEarned();
    void rewardClosed();
    void deliverRewarded();
    void interstitialClosed();
    void deliverInterstitial();
    // What the SDK reports is set on the main thread, from the queue.
    std::function<void()> onMainThread(void (KIVAD::*handler)());

    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    bool rewardedPending_ = false;
    bool bannerMade_ = false;
};

} // namespace ta
