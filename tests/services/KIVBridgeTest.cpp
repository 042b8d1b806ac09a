// The service bridge: its calls, the first copy surviving scene loads with the services on its
// object started once, and the window's frame-rate target.
#include <gtest/gtest.h>

#include "content/ServiceObjects.h"
#include "platform/outside/FramePacing.h"
#include "services/KIVAD.h"
#include "services/KIVBridge.h"
#include "services/ServiceFixture.h"

namespace ta::testing {
namespace {

// Tests the service bridge alone and as part of scenes. registerScene defines scenes whose only
// stage builds the service objects, so each load brings its own bridge and advert component. The
// load test goes through such scenes and expects the first bridge to remain the only one.
class KIVBridgeTest : public ServiceFixture {
protected:
    void registerScene(const std::string& name, int index) {
        SceneDefinition def;
        def.name = name;
        def.buildIndex = index;
        def.stages.push_back([](Engine& e) { ServiceObjects::build(e); });
        engine->scenes().registerScene(def);
    }
};

TEST_F(KIVBridgeTest, ShowInterstitialRunsItsListenerBeforeReturningAndShowRewardedRunsNeither) {
    KIVBridge* bridge = engine->createObject("Bridge")->addComponent<KIVBridge>();
    int done = 0, rewarded = 0, failed = 0;
    bridge->ShowInterstitial([&] { ++done; });
    // Checked before any frame runs, so the listener must have been called inside ShowInterstitial
    // itself. The five frames further down would reveal a second or delayed call.
    EXPECT_EQ(done, 1);
    bridge->ShowInterstitial({});
    bridge->ShowRewarded([&] { ++rewarded; }, [&] { ++failed; });
    frame(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rewarded + failed, 0);
}

TEST_F(KIVBridgeTest, TheFirstBridgeLivesAcrossLoadsAndItsServicesStartOnce) {
    registerScene("One", 0);
    registerScene("Two", 1);
    engine->scenes().loadNow("One");
    frame(2);
    KIVBridge* first = KIVBridge::Instance();
    ASSERT_NE(first, nullptr);
    for (const char* next : {"Two", "One"}) {
        // The frames after the request give the load time to happen and the newly built copies
        // time to go.
        engine->scenes().loadScene(next);
        frame(3);
        EXPECT_EQ(KIVBridge::Instance(), first);
        EXPECT_EQ(engine->findObjectsOfType<KIVBridge>().size(), 1u);
        EXPECT_EQ(engine->findObjectsOfType<KIVAD>().size(), 1u);
    }
    // Three loads, One, Two and One again, must leave a single "initialize" call; a duplicate that
    // started before its removal would raise the count.
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "initialize "), 1);
}

TEST_F(KIVBridgeTest, AsksTheWindowForSixtyFramesASecond) {
    engine->createObject("Bridge")->addComponent<KIVBridge>();
    frame();
    EXPECT_EQ(engine->service<FramePacing>().targetFrameRate(), 60);
}

} // namespace
} // namespace ta::testing
