/*
 * Fetches the advert interval from the remote service and passes it to KIVAD. The steps form a
 * chain: start asks for the dependency check, dependenciesChecked begins the fetch only when they
 * are available, and FetchComplete stores the interval only on a successful status. The service's
 * answers are posted to queue_ and wait there until fixedUpdate drains it. A failed step ends the
 * chain and leaves the stored interval as it was.
 */
#include "services/KIVFA.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/outside/OutsideServices.h"
#include "services/KIVAD.h"
#include "services/ServiceSettings.h"

namespace ta {

RemoteConfig& KIVFA::service() { return engine().service<OutsideServices>().remoteConfig(); }

void KIVFA::awake() { appId = ServiceSettings::load().analyticsAppId; }

void KIVFA::start() {
    // The callback holds the queue weakly and reaches the component through a Ref, so an answer
    // that comes after the component is gone is dropped.
    service().checkAndFixDependencies(appId, [queue = std::weak_ptr<MainThreadQueue>(queue_), self = Ref<KIVFA>(this)](
                                                 RemoteConfig::Dependencies status) {
        if (auto q = queue.lock())
            q->post([self, status] {
                if (KIVFA* fa = self.get()) fa->dependenciesChecked(status);
            });
    });
}

void KIVFA::fixedUpdate() { queue_->drain(); }

void KIVFA::dependenciesChecked(RemoteConfig::Dependencies status) {
    dependencyStatus = status;
    if (status != RemoteConfig::Dependencies::Available) {
        Log::error("remote", "Could not resolve all dependencies: {}", RemoteConfig::name(status));
        return;
    }
    // Neither the event nor the fetch is sent until the check has passed.
    service().logAppOpen();
    FetchDataAsync();
}

void KIVFA::FetchDataAsync() {
    Log::info("remote", "Fetching data...");
    service().fetch(kCacheExpirySeconds, [queue = std::weak_ptr<MainThreadQueue>(queue_), self = Ref<KIVFA>(this)](
                                             RemoteConfig::TaskEnd end) {
        if (auto q = queue.lock())
            q->post([self, end] {
                if (KIVFA* fa = self.get()) fa->FetchComplete(end);
            });
    });
}

void KIVFA::FetchComplete(RemoteConfig::TaskEnd end) {
    switch (end) {
    case RemoteConfig::TaskEnd::Cancelled: Log::info("remote", "Fetch canceled."); break;
    case RemoteConfig::TaskEnd::Faulted: Log::info("remote", "Fetch encountered an error."); break;
    case RemoteConfig::TaskEnd::Completed: Log::info("remote", "Fetch completed successfully!"); break;
    }
    // The task's end above is only logged; this status decides whether anything is stored.
    switch (service().lastFetchStatus()) {
    case RemoteConfig::FetchStatus::Success: storeInterval(); break;
    case RemoteConfig::FetchStatus::FailureThrottled:
        Log::info("remote", "Fetch throttled until {}", service().throttledUntil());
        break;
    case RemoteConfig::FetchStatus::FailureError: Log::info("remote", "Fetch failed for unknown reason"); break;
    case RemoteConfig::FetchStatus::Pending: Log::info("remote", "Latest Fetch call still pending."); break;
    case RemoteConfig::FetchStatus::None: break;
    }
}

// A fetch without the key, or with a value no one would mean, keeps the interval the game has:
// storing 0 would switch the pacing off.
void KIVFA::storeInterval() {
    // Fetched values take effect only once activated, so this must come before the key is read.
    service().activateFetched();
    const std::optional<std::int64_t> seconds = service().integer(kIntervalKey);
    if (!seconds) {
        Log::info("remote", "no \"{}\" in the fetched settings; the interval stays {} s", kIntervalKey,
                  KIVAD::TimeShowAds());
        return;
    }
    // Both bounds are allowed: 1 and 3600 are stored, 0 and 3601 are not. The check runs on the
    // 64-bit value, and whole numbers this small convert to float exactly.
    if (*seconds < kMinIntervalSeconds || *seconds > kMaxIntervalSeconds) {
        Log::warn("remote", "\"{}\" = {} is outside {} to {} s; the interval stays {} s", kIntervalKey, *seconds,
                  kMinIntervalSeconds, kMaxIntervalSeconds, KIVAD::TimeShowAds());
        return;
    }
    // KIVAD reads the preference at each request, so the new pacing applies from the next one.
    KIVAD::setTimeShowAds(static_cast<float>(*seconds));
}

} // namespace ta
