// The remote configuration of a game with no server: the dependencies are there, the app-open
// event goes to the log, and every fetch ends in an error, so stored values stay as they are.
#pragma once
#include "platform/outside/RemoteConfig.h"

namespace ta {

class OfflineRemoteConfig : public RemoteConfig {
public:
    void checkAndFixDependencies(const std::string& appId, std::function<void(Dependencies)> done) override;
    void logAppOpen() override;
    void fetch(double cacheExpirySeconds, std::function<void(TaskEnd)> done) override;
    FetchStatus lastFetchStatus() const override { return status_; }
    std::string throttledUntil() const override { return {}; }
    void activateFetched() override {}
    std::optional<std::int64_t> integer(const std::string&) const override { return std::nullopt; }

private:
    FetchStatus status_ = FetchStatus::None;
};

} // namespace ta
