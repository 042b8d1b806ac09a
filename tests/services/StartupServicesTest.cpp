// Push and social start-up over fakes, and the social SDK's hide callback and the time scale.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "services/KIVFB.h"
#include "services/KIVPUSH.h"
#include "services/ServiceFixture.h"
#include "services/ServiceSettings.h"

namespace ta::testing {
namespace {

// Checks start-up by the calls the fakes record, and plays the social SDK's part by calling its
// callbacks by hand. The tables build a new engine for each row, which also replaces the fakes, so
// social must be set up after makeEngine.
class StartupServicesTest : public ServiceFixture {};

TEST_F(StartupServicesTest, PushStartsWithItsAppIdAndShowsNotificationsInFocus) {
    // Stored before the component exists, because the id must already be in the first recorded
    // call.
    prefs->setString(ServiceSettings::kPushAppIdKey, "push-1");
    engine->createObject("Push")->addComponent<KIVPUSH>();
    frame();
    // The whole list is compared, so the order of the calls counts too.
    const std::vector<std::string> expected{"start push-1 []", "opened handler", "end", "in focus: notification"};
    EXPECT_EQ(push->calls, expected);
}

TEST_F(StartupServicesTest, SocialStartUp) {
    struct Case {
        const char* name;
        bool alreadyInitialized, initSucceeds;
        std::vector<std::string> calls;
        bool diagnostic;
    };
    const Case cases[] = {
        {"already initialised", true, true, {"activate"}, false},
        {"initialised now", false, true, {"init ", "activate"}, false},
        {"initialisation failed", false, false, {"init "}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeEngine(folder.path() / "cache");
        social->initialized = c.alreadyInitialized;
        social->initSucceeds = c.initSucceeds;
        engine->createObject("Social")->addComponent<KIVFB>();
        frame();
        // Completes the initialisation the component asked for, with the result set in
        // initSucceeds. An SDK that is already initialised has nothing to finish.
        if (!c.alreadyInitialized) social->finishInit();
        frame();
        EXPECT_EQ(social->calls, c.calls);
        EXPECT_EQ(logged("Failed to initialise the social SDK"), c.diagnostic);
    }
}

TEST_F(StartupServicesTest, HiddenAndShownAgainRestoresTheGamesTimeScale) {
    struct Case {
        float before;
        std::vector<bool> shownCalls;
        float after;
    };
    // In the second row the second hide comes when the scale is already 0. Remembering that 0
    // would leave the game stopped, so 0.5 from before the first hide must come back.
    const Case cases[] = {
        {0.5f, {false, true}, 0.5f},
        {0.5f, {false, false, true}, 0.5f},
        {1.0f, {false}, 0.0f},
        {0.5f, {true}, 1.0f},  // shown without having been hidden
    };
    for (const Case& c : cases) {
        makeEngine(folder.path() / "cache");
        engine->createObject("Social")->addComponent<KIVFB>();
        frame();
        Time::setTimeScale(c.before);
        for (bool shown : c.shownCalls) {
            social->onHide(shown);
            frame();
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), c.after) << c.before << " then " << c.shownCalls.size() << " calls";
    }
}

} // namespace
} // namespace ta::testing
