// The remote-setting component over a fake service: the calls in order, and which fetched
// interval reaches the stored "TimeShowAds".
#include <thread>

#include <gtest/gtest.h>

#include "services/KIVAD.h"
#include "services/KIVFA.h"
#include "services/ServiceFixture.h"

namespace ta::testing {
namespace {

// Runs the remote-setting component against a fake service and checks what it leaves in the stored
// advert interval. The component checks dependencies, logs the app open, fetches and activates,
// and the fake's answers decide how far it gets. makeRemote starts the component and runs the
// frames that carry the answers, so the fake must be set up before it is called.
class KIVFATest : public ServiceFixture {
protected:
    KIVFA& makeRemote() {
        KIVFA* fa = engine->createObject("Remote")->addComponent<KIVFA>();
        frame(3);  // start, then the fixed steps that carry the answers
        return *fa;
    }
};

TEST_F(KIVFATest, ChecksLogsTheAppOpenAndFetchesAlwaysFresh) {
    KIVFA& fa = makeRemote();
    EXPECT_EQ(fa.dependencyStatus, RemoteConfig::Dependencies::Available);
    const std::vector<std::string> expected{"check dependencies ", "app open", "fetch", "activate"};
    EXPECT_EQ(remote->calls, expected);
    // An expiry of 0 asks the service for a new fetch instead of values it has cached.
    EXPECT_EQ(remote->expiryAsked, 0.0);
    EXPECT_TRUE(logged("Fetching data..."));
    EXPECT_TRUE(logged("Fetch completed successfully!"));
}

TEST_F(KIVFATest, MissingDependenciesStopAfterTheCheck) {
    remote->dependencies = RemoteConfig::Dependencies::UnavailableMissing;
    KIVFA& fa = makeRemote();
    EXPECT_EQ(fa.dependencyStatus, RemoteConfig::Dependencies::UnavailableMissing);
    // The single entry shows that neither the app open nor the fetch was attempted.
    EXPECT_EQ(remote->calls, std::vector<std::string>{"check dependencies "});
    EXPECT_TRUE(logged("Could not resolve all dependencies"));
}

TEST_F(KIVFATest, WhatAFetchLeavesInTheStoredInterval) {
    struct Case {
        const char* name;
        std::optional<float> stored;          // "TimeShowAds" before the fetch
        RemoteConfig::TaskEnd end;
        RemoteConfig::FetchStatus status;
        std::optional<std::int64_t> remoteValue;
        float expected;
        const char* line;
    };
    using End = RemoteConfig::TaskEnd;
    using Status = RemoteConfig::FetchStatus;
    // Only a successful fetch with a value from 1 to 3600 changes the interval. 0 leaves the
    // stored 20, and 86400 with nothing stored leaves the default 45. The throttled, failed and
    // pending cases offer a valid 30 as well, which must be ignored because the fetch did not
    // succeed.
    const Case cases[] = {
        {"value fetched", std::nullopt, End::Completed, Status::Success, 30, 30.0f, "Time to show ads: 30"},
        {"key absent, nothing stored", std::nullopt, End::Completed, Status::Success, std::nullopt, 45.0f, "stays 45"},
        {"key absent, value stored", 20.0f, End::Completed, Status::Success, std::nullopt, 20.0f, "stays 20"},
        {"zero", 20.0f, End::Completed, Status::Success, 0, 20.0f, "outside 1 to 3600"},
        {"too long", std::nullopt, End::Completed, Status::Success, 86400, 45.0f, "outside 1 to 3600"},
        {"throttled", 20.0f, End::Completed, Status::FailureThrottled, 30, 20.0f, "Fetch throttled until later"},
        {"error", std::nullopt, End::Faulted, Status::FailureError, 30, 45.0f, "Fetch failed for unknown reason"},
        {"pending", std::nullopt, End::Cancelled, Status::Pending, 30, 45.0f, "Latest Fetch call still pending."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the 30 stored by the first case would still be there in the second, which
        // expects the default 45.
        prefs->deleteAll();
        if (c.stored) prefs->setFloat("TimeShowAds", *c.stored);
        makeEngine(folder.path() / "cache");
        // The answers are set before makeRemote, whose frames run the whole exchange from the
        // check to the stored value.
        remote->fetchEnd = c.end;
        remote->status = c.status;
        if (c.remoteValue) remote->values[KIVFA::kIntervalKey] = *c.remoteValue;
        makeRemote();
        EXPECT_FLOAT_EQ(KIVAD::TimeShowAds(), c.expected);
        EXPECT_TRUE(logged(c.line));
    }
}

TEST_F(KIVFATest, AnswersFromAnotherThreadAreHandledOnTheMainThread) {
    // The fake now holds its answers back, and the test gives them itself through dependencyDone
    // and fetchDone.
    remote->answerAtOnce = false;
    remote->values[KIVFA::kIntervalKey] = 90;
    KIVFA& fa = makeRemote();
    std::thread([this] { remote->dependencyDone(RemoteConfig::Dependencies::Available); }).join();
    EXPECT_EQ(remote->calls.size(), 1u) << "nothing happens until the main thread takes the answer";
    frame(2);
    EXPECT_EQ(fa.dependencyStatus, RemoteConfig::Dependencies::Available);
    // The fetch is asked for only after the main thread has handled the first answer, so its
    // callback must exist before the next thread calls it.
    ASSERT_TRUE(remote->fetchDone);
    std::thread([this] { remote->fetchDone(RemoteConfig::TaskEnd::Completed); }).join();
    // The fetch has ended on the other thread, yet the default 45 remains until frames on the main
    // thread take the answer and store 90.
    EXPECT_FLOAT_EQ(KIVAD::TimeShowAds(), 45.0f);
    frame(2);
    EXPECT_FLOAT_EQ(KIVAD::TimeShowAds(), 90.0f);
}

} // namespace
} // namespace ta::testing
