// The remote-setting component: checks the remote service's dependencies, logs the app-open
// event, fetches the remote configuration (never from a cache) and stores the advert interval
// it holds. The service's completions reach it through a main-thread queue.
#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/outside/RemoteConfig.h"

namespace ta {

class KIVFA : public Component {
public:
    static constexpr const char* kIntervalKey = "game_time_show_ad";
    // An interval outside these bounds is a mistake on the server: it is not stored.
    static constexpr std::int64_t kMinIntervalSeconds = 1;
    static constexpr std::int64_t kMaxIntervalSeconds = 3600;
    static constexpr double kCacheExpirySeconds = 0;

    RemoteConfig::Dependencies dependencyStatus = RemoteConfig::Dependencies::UnavailableOther;
    std::string appId;

    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    RemoteConfig& service();
    void dependenciesChecked(RemoteConfig::Dependencies status);
    void FetchDataAsync();
    void FetchComplete(RemoteConfig::TaskEnd end);
    void storeInterval();

    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
};

} // namespace ta
