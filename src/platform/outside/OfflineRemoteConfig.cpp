/*
 * Both requests are answered on the calling thread, before the call returns.
 */
#include "platform/outside/OfflineRemoteConfig.h"

#include "platform/Log.h"

namespace ta {

void OfflineRemoteConfig::checkAndFixDependencies(const std::string&, std::function<void(Dependencies)> done) {
    if (done) done(Dependencies::Available);
}

void OfflineRemoteConfig::logAppOpen() { Log::info("analytics", "app_open"); }

void OfflineRemoteConfig::fetch(double, std::function<void(TaskEnd)> done) {
    // Set before the callback runs, so a handler that reads lastFetchStatus sees the failure.
    status_ = FetchStatus::FailureError;
    if (done) done(TaskEnd::Faulted);
}

} // namespace ta
