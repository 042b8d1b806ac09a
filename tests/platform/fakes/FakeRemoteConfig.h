// A scriptable remote configuration service for tests: answers the dependency check and the
// fetch when the test says (or at once), with the values and statuses the test set.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/outside/RemoteConfig.h"

namespace ta::testing {

class FakeRemoteConfig : public RemoteConfig {
public:
    std::vector<std::string> calls;
    bool answerAtOnce = true;
    Dependencies dependencies = Dependencies::Available;
    TaskEnd fetchEnd = TaskEnd::Completed;
    FetchStatus status = FetchStatus::Success;
    std::map<std::string, std::int64_t> values;  // the fetched values, active once activated
    double expiryAsked = -1;

    std::function<void(Dependencies)> dependencyDone;
    std::function<void(TaskEnd)> fetchDone;

    void checkAndFixDependencies(const std::string& appId, std::function<void(Dependencies)> done) override {
        calls.push_back("check dependencies " + appId);
        dependencyDone = std::move(done);
        if (answerAtOnce) dependencyDone(dependencies);
    }
    void logAppOpen() override { calls.push_back("app open"); }
    void fetch(double cacheExpirySeconds, std::function<void(TaskEnd)> done) override {
        calls.push_back("fetch");
        expiryAsked = cacheExpirySeconds;
        fetchDone = std::move(done);
        if (answerAtOnce) fetchDone(fetchEnd);
    }
    FetchStatus lastFetchStatus() const override { return status; }
    std::string throttledUntil() const override { return "later"; }
    void activateFetched() override {
        calls.push_back("activate");
        active_ = values;
    }
    std::optional<std::int64_t> integer(const std::string& key) const override {
        const auto it = active_.find(key);
        if (it == active_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::int64_t> active_;
};

} // namespace ta::testing
