// The social SDK: initialised once with an init callback and a hide callback (its own screens
// cover the game: false when the game is hidden, true when it shows again), and told when the
// app becomes active. Callbacks may arrive on any thread.
#pragma once
#include <functional>
#include <string>

namespace ta {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool isInitialized() const = 0;
    virtual void init(const std::string& appId, std::function<void()> onInit, std::function<void(bool gameShown)> onHide) = 0;
    virtual void activateApp() = 0;
};

} // namespace ta
