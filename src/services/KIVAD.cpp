/*
 * Drives the adverts through the SDK and brings its events back to the game's own step. awake
 * reads the ids that start needs for the first loads. SDK callbacks only post handlers to queue_;
 * fixedUpdate drains it, the handlers set flags, and the deliver methods turn those flags into
 * listener calls. Outcomes therefore wait for as long as no fixed step runs.
 */
#include "services/KIVAD.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/outside/OutsideServices.h"
#include "services/ServiceSettings.h"

namespace ta {

// [SECTION] Stored properties
int KIVAD::CanShowAd() { return Preferences::current().getInt(kCanShowAdKey, kDefaultCanShowAd); }
void KIVAD::setCanShowAd(int value) { Preferences::current().setInt(kCanShowAdKey, value); }
float KIVAD::TimeShowAds() { return Preferences::current().getFloat(kTimeShowAdsKey, kDefaultTimeShowAds); }
void KIVAD::setTimeShowAds(float seconds) {
    Preferences::current().setFloat(kTimeShowAdsKey, seconds);
    Log::info("ads", "Time to show ads: {}", seconds);
}
int KIVAD::OpenAdsOnPlay() { return Preferences::current().getInt(kOpenAdsOnAwakeKey, 0); }
void KIVAD::setOpenAdsOnPlay(int value) { Preferences::current().setInt(kOpenAdsOnAwakeKey, value); }
int KIVAD::RewardedLevelPlayToday() { return Preferences::current().getInt(kRewardedLevelPlayTodayKey, 0); }
void KIVAD::setRewardedLevelPlayToday(int value) { Preferences::current().setInt(kRewardedLevelPlayTodayKey, value); }

// [SECTION] Start-up
AdvertisingSdk& KIVAD::sdk() { return engine().service<OutsideServices>().advertising(); }

void KIVAD::awake() {
    instance = this;
    const ServiceSettings settings = ServiceSettings::load();
    appId = settings.adAppId;
    bannerID = settings.bannerId;
    interstitialID = settings.interstitialId;
    rewardedID = settings.rewardedId;
}

void KIVAD::start() { Init(); }

void KIVAD::onDestroy() {
    // Only the current holder clears the pointer, so an older copy destroyed late does not wipe
    // out a newer one.
    if (instance.get() == this) instance = nullptr;
}

std::function<void()> KIVAD::onMainThread(void (KIVAD::*handler)()) {
    // The SDK may call back after this component is gone. The queue is held weakly and the
    // component is looked up only when the posted handler runs, so a late event is dropped.
    return [queue = std::weak_ptr<MainThreadQueue>(queue_), self = Ref<KIVAD>(this), handler] {
        if (auto q = queue.lock())
            q->post([self, handler] {
                if (KIVAD* ad = self.get()) (ad->*handler)();
            });
    };
}

void KIVAD::Init() {
    sdk().initialize(appId);
    sdk().loadBanner(bannerID);
    // Lets InitHideBanner do nothing when it is called before a banner was made.
    bannerMade_ = true;
    LoadInterstitial();
    // The rewarded events are subscribed to once, before the first load; the interstitial's close
    // handler is passed with each load instead.
    sdk().subscribeRewarded(onMainThread(&KIVAD::rewardEarned), onMainThread(&KIVAD::rewardClosed));
    LoadRewarded();
}

void KIVAD::LoadInterstitial() {
    sdk().loadInterstitial(interstitialID, onMainThread(&KIVAD::interstitialClosed));
}

void KIVAD::LoadRewarded() { sdk().loadRewarded(rewardedID); }

// [SECTION] Interstitials
void KIVAD::ShowInterstial() {
    interClose = false;
    if (CanShowAd() == 0) return;
    const float now = static_cast<float>(engine().time().unscaledTime);
    // With a 45 s interval and a last advert at 100 s, a request at 130 s is dropped and one at
    // 145 s goes on. lastTimeShowAd starts at 0, so the first 45 s of engine time show none
    // either.
    if (now - lastTimeShowAd < TimeShowAds()) return;
    if (sdk().interstitialLoaded()) {
        lastTimeShowAd = now;
        sdk().showInterstitial();
    }
    // One load at a time: a request made while the last one is still loading waits for it.
    if (sdk().interstitialLoading()) {
        Log::trace("ads", "an interstitial is still loading; no new load");
        return;
    }
    // Reached when nothing was loaded, and also after a show, to have the next advert ready.
    LoadInterstitial();
}

void KIVAD::interstitialClosed() { interClose = true; }

void KIVAD::deliverInterstitial() {
    if (!interClose) return;
    interClose = false;
    onInterClose.invoke();
}

// [SECTION] Rewarded videos
bool KIVAD::ShowRewarded(ServiceEvent onCompleted, ServiceEvent onFailed) {
    // Refused before the flags and listeners are touched, so the video already showing keeps its
    // own listeners.
    if (rewardedPending_) {
        Log::info("ads", "a rewarded video is already showing; this request is refused");
        return false;
    }
    rewardClose = false;
    rewardDone = false;
    onRewardCompleted = std::move(onCompleted);
    onRewardFailed = std::move(onFailed);
    // Neither listener runs in this case: the false return is the caller's answer, and the load
    // serves a later request.
    if (!sdk().rewardedLoaded()) {
        LoadRewarded();
        return false;
    }
    // Must be set for this video's events to count, as rewardEarned and rewardClosed ignore
    // reports while it is clear.
    rewardedPending_ = true;
    sdk().showRewarded();
    LoadRewarded();
    return true;
}

bool KIVAD::IsRewardedReady() { return sdk().rewardedLoaded(); }

void KIVAD::InitHideBanner() {
    if (bannerMade_) sdk().hideBanner();
}

void KIVAD::rewardEarned() {
    if (!rewardedPending_) {
        Log::info("ads", "a reward was reported with no video showing; ignored");
        return;
    }
    // Only noted here; the listener waits for the close, so the outcome is decided once.
    rewardDone = true;
}

void KIVAD::rewardClosed() {
    if (!rewardedPending_) {
        Log::info("ads", "a rewarded video close was reported with no video showing; ignored");
        return;
    }
    rewardClose = true;
}

// Exactly one outcome per shown video; both listeners are dropped once it is delivered.
void KIVAD::deliverRewarded() {
    if (!rewardClose) return;
    rewardClose = false;
    rewardedPending_ = false;
    const bool earned = rewardDone;
    rewardDone = false;
    // The state is reset and the listeners are moved to locals before either is called. A listener
    // can then ask for another video without its new listeners being wiped here.
    const ServiceEvent completed = std::move(onRewardCompleted);
    const ServiceEvent failed = std::move(onRewardFailed);
    onRewardCompleted = {};
    onRewardFailed = {};
    if (earned) {
        completed.invoke();
        return;
    }
    Log::info("ads", "failed!");
    failed.invoke();
}

void KIVAD::fixedUpdate() {
    // Drained first, so an event already queued is delivered in this same step.
    queue_->drain();
    deliverRewarded();
    deliverInterstitial();
}

} // namespace ta
