// The remote configuration and analytics service: a dependency check, the app-open event, and a
// fetch of remote values. Its completions may arrive on any thread.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ta {

class RemoteConfig {
public:
    enum class Dependencies { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                              UnavailableUpdating, UnavailableOther };
    enum class TaskEnd { Completed, Faulted, Cancelled };
    enum class FetchStatus { None, Success, FailureThrottled, FailureError, Pending };

    virtual ~RemoteConfig() = default;

    // `appId` names the game to the service.
    virtual void checkAndFixDependencies(const std::string& appId, std::function<void(Dependencies)> done) = 0;
    virtual void logAppOpen() = 0;
    // Values older than `cacheExpirySeconds` are fetched again (0: always fresh).
    virtual void fetch(double cacheExpirySeconds, std::function<void(TaskEnd)> done) = 0;
    virtual FetchStatus lastFetchStatus() const = 0;
    // When the service stops refusing fetches, as it reports it (after FailureThrottled).
    virtual std::string throttledUntil() const = 0;
    // Makes the last fetched values the ones read.
    virtual void activateFetched() = 0;
    // An activated value, or nothing when the key is absent or not a whole number.
    virtual std::optional<std::int64_t> integer(const std::string& key) const = 0;

    static const char* name(Dependencies status);
};

} // namespace ta
