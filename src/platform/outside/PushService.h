// The push notification service: an initialisation begun with the app id, a handler for opened
// notifications, and how a notification arriving while the game has the focus is shown.
#pragma once
#include <functional>
#include <string>

namespace ta {

class PushService {
public:
    enum class InFocusDisplay { None, InAppAlert, Notification };

    virtual ~PushService() = default;
    // An empty sender number: the service picks its own.
    virtual void startInit(const std::string& appId, const std::string& senderNumber) = 0;
    virtual void handleNotificationOpened(std::function<void()> handler) = 0;
    virtual void endInit() = 0;
    virtual void setInFocusDisplay(InFocusDisplay display) = 0;
};

} // namespace ta
