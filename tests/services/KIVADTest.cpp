// The advert component over a fake SDK: its start-up calls, interstitial pacing, and the
// delivery of rewarded-video outcomes on the fixed step after the close.
#include <thread>

#include <gtest/gtest.h>

#include "services/KIVAD.h"
#include "services/ServiceSettings.h"
#include "services/ServiceFixture.h"

namespace ta::testing {
namespace {

// Drives the advert component against a fake SDK that records the calls it gets and lets a test
// fire the SDK's events by hand. makeAd adds the component and runs one frame, so settings that
// start-up reads must be stored before it. A test then asks for an advert, fires earned or closed
// through the fake, and runs frames to see which listener was called. Listeners are expected on a
// later step and not inside the SDK's callback, so several tests check their counters both before
// and after a frame.
struct Listener : Component {};

class KIVADTest : public ServiceFixture {
protected:
    KIVAD& makeAd() {
        KIVAD* ad = engine->createObject("Ads")->addComponent<KIVAD>();
        frame();  // start: Init
        return *ad;
    }
    // Runs frames until `seconds` of engine time have passed since start.
    void runUntil(double seconds) {
        while (engine->time().unscaledTime + 1e-9 < seconds) frame();
    }
};

TEST_F(KIVADTest, StartsTheSdkInOrderWithTheStoredIdentifiers) {
    prefs->setString(ServiceSettings::kAdAppIdKey, "app-7");
    prefs->setString(ServiceSettings::kInterstitialIdKey, "inter-7");
    prefs->setString(ServiceSettings::kRewardedIdKey, "reward-7");
    makeAd();
    // The whole list is compared, so a missing, extra or swapped call fails. The rewarded events
    // must be subscribed to before the first rewarded video is loaded.
    const std::vector<std::string> expected{"initialize app-7", "banner ", "load interstitial inter-7",
                                            "subscribe rewarded", "load rewarded reward-7"};
    EXPECT_EQ(ads->calls, expected);
}

TEST_F(KIVADTest, StoredPropertiesFallBackToTheirDefaults) {
    EXPECT_EQ(KIVAD::CanShowAd(), 1);
    EXPECT_FLOAT_EQ(KIVAD::TimeShowAds(), 45.0f);
    EXPECT_EQ(KIVAD::OpenAdsOnPlay(), 0);
    EXPECT_EQ(KIVAD::RewardedLevelPlayToday(), 0);
    KIVAD::setTimeShowAds(12);
    KIVAD::setOpenAdsOnPlay(1);
    EXPECT_FLOAT_EQ(prefs->getFloat("TimeShowAds"), 12.0f);
    // The stored key differs from the property's name: OpenAdsOnPlay is kept under
    // "OpenAdsOnAwake". Changing the key would lose values that are already stored.
    EXPECT_EQ(prefs->getInt("OpenAdsOnAwake"), 1);
    EXPECT_TRUE(logged("Time to show ads: 12"));
}

TEST_F(KIVADTest, InterstitialsArePacedByTheStoredInterval) {
    struct Case {
        const char* name;
        int canShowAd;
        std::vector<std::pair<double, bool>> requests;  // at engine time, shown?
    };
    // With the default interval of 45 seconds, the request at 30 is too early, the one at 50 is
    // shown, and the one at 60 comes only 10 seconds after it. Switched off, even 200 seconds of
    // waiting shows nothing.
    const Case cases[] = {
        {"default interval", 1, {{30, false}, {50, true}, {60, false}}},
        {"switched off", 0, {{30, false}, {50, false}, {200, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeEngine(folder.path() / "cache");
        prefs->setInt("CanShowAd", c.canShowAd);
        ads->interstitialReady = true;
        KIVAD& ad = makeAd();
        for (const auto& [at, shown] : c.requests) {
            runUntil(at);
            // The counter runs on over the requests of a case, so only its change tells whether
            // this request showed an advert.
            const int before = ads->interstitialsShown;
            ad.ShowInterstial();
            EXPECT_EQ(ads->interstitialsShown - before, shown ? 1 : 0) << "at " << at << " s";
        }
    }
}

TEST_F(KIVADTest, NoNewInterstitialLoadWhileOneIsLoading) {
    KIVAD& ad = makeAd();
    // 50 seconds is past the default interval of 45, so pacing does not stop the request and only
    // the loading state decides what happens.
    runUntil(50);
    ads->interstitialStillLoading = true;
    ads->calls.clear();
    ad.ShowInterstial();
    EXPECT_TRUE(ads->calls.empty());
    ads->interstitialStillLoading = false;
    ad.ShowInterstial();
    EXPECT_EQ(ads->calls, std::vector<std::string>{"load interstitial "});
}

TEST_F(KIVADTest, AClosedInterstitialCallsItsListenerOnTheNextFixedStep) {
    KIVAD& ad = makeAd();
    int closes = 0;
    ad.onInterClose = ServiceEvent([&] { ++closes; });
    ads->interstitialClosed();
    EXPECT_EQ(closes, 0);
    frame(2);
    EXPECT_EQ(closes, 1);
}

// What the SDK reports after a video is shown, and what the game hears of it.
TEST_F(KIVADTest, RewardedVideosDeliverExactlyOneOutcome) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // "earned", "closed", "step" (a fixed step passes)
        int completed, failed;
    };
    // The outcome is settled on the step, not at the close: "closed" then "earned" before a step
    // still counts as a reward. Once a failure has been delivered, a late reward changes nothing,
    // and a reward without a close delivers nothing.
    const Case cases[] = {
        {"reward then close", {"earned", "closed", "step"}, 1, 0},
        {"reward with the close", {"closed", "earned", "step"}, 1, 0},
        {"closed without reward", {"closed", "step"}, 0, 1},
        {"reward after the failure was delivered", {"closed", "step", "earned", "step"}, 0, 1},
        {"two closes", {"closed", "closed", "step", "closed", "step"}, 0, 1},
        {"two closes after a reward", {"earned", "closed", "step", "earned", "closed", "step"}, 1, 0},
        {"never closed", {"earned", "step", "step"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeEngine(folder.path() / "cache");
        ads->rewardedReady = true;
        KIVAD& ad = makeAd();
        // A capture for each case keeps a "failed!" line of an earlier case out of the check at
        // the end.
        statetest::LogCapture caseLog;
        int completed = 0, failed = 0;
        bool stepped = false;
        ASSERT_TRUE(ad.ShowRewarded(ServiceEvent([&] { ++completed; }), ServiceEvent([&] { ++failed; })));
        for (const std::string& step : c.steps) {
            if (step == "earned") ads->earned();
            if (step == "closed") ads->closed();
            if (step == "step") {
                // A frame as long as one fixed step lets that step pass, so a "step" entry
                // controls when an outcome can be delivered.
                engine->frame(engine->time().fixedDeltaTime);
                stepped = true;
            }
            // Until the first step, both counters must stay at 0 whatever the SDK has reported.
            // After it an outcome may rightly have arrived, so the check stops.
            if (!stepped) {
                EXPECT_EQ(completed + failed, 0) << "nothing runs inside the SDK's callback";
            }
        }
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(failed, c.failed);
        const auto lines = caseLog.lines();
        const bool wroteFailed = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("failed!") != std::string::npos;
        });
        EXPECT_EQ(wroteFailed, c.failed > 0);
    }
}

TEST_F(KIVADTest, OneRewardedRequestAtATime) {
    ads->rewardedReady = true;
    KIVAD& ad = makeAd();
    int first = 0, second = 0;
    EXPECT_TRUE(ad.ShowRewarded(ServiceEvent([&] { ++first; }), {}));
    // The refused request must not replace or join the waiting one: its listener stays at 0 when
    // the first video is rewarded.
    EXPECT_FALSE(ad.ShowRewarded(ServiceEvent([&] { ++second; }), {}));
    EXPECT_EQ(ads->rewardedShown, 1);
    ads->earned();
    ads->closed();
    frame(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Once the outcome is delivered the component takes requests again, and empty listeners are
    // accepted.
    EXPECT_TRUE(ad.ShowRewarded({}, {}));
}

TEST_F(KIVADTest, NoVideoLoadedShowsNothingAndLoadsOne) {
    KIVAD& ad = makeAd();
    ads->calls.clear();
    int runs = 0;
    // The refused request starts a load but must not keep its listeners; the three frames below
    // would reveal a late call.
    EXPECT_FALSE(ad.ShowRewarded(ServiceEvent([&] { ++runs; }), ServiceEvent([&] { ++runs; })));
    EXPECT_EQ(ads->calls, std::vector<std::string>{"load rewarded "});
    frame(3);
    EXPECT_EQ(runs, 0);
}

TEST_F(KIVADTest, AListenerWhoseComponentIsGoneIsNeverCalled) {
    ads->rewardedReady = true;
    KIVAD& ad = makeAd();
    GameObject* screen = engine->createObject("VideoButton");
    Component* owner = screen->addComponent<Listener>();
    int runs = 0;
    // ServiceEvent::of ties both listeners to the owner component, so destroying its object must
    // silence the success and the failure alike.
    ad.ShowRewarded(ServiceEvent::of(*owner, [&] { ++runs; }), ServiceEvent::of(*owner, [&] { ++runs; }));
    engine->destroy(screen);
    // The frame lets the destruction take effect before the SDK reports its events.
    frame();
    ads->earned();
    ads->closed();
    frame(2);
    EXPECT_EQ(runs, 0);
}

TEST_F(KIVADTest, EventsFromAnotherThreadRunOnTheMainThread) {
    ads->rewardedReady = true;
    KIVAD& ad = makeAd();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int completed = 0;
    ad.ShowRewarded(ServiceEvent([&] {
                        ++completed;
                        ranOn = std::this_thread::get_id();
                    }),
                    {});
    std::thread sdkThread([this] {
        ads->earned();
        ads->closed();
    });
    // After the join both events have certainly been reported, so a count still at 0 shows that
    // the listener did not run on the SDK's thread.
    sdkThread.join();
    EXPECT_EQ(completed, 0);
    frame(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ranOn, mainThread);
}

} // namespace
} // namespace ta::testing
