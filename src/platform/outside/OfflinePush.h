// The push service of a game with no push server: the start-up calls go to the debug log.
#pragma once
#include "platform/outside/PushService.h"

namespace ta {

class OfflinePush : public PushService {
public:
    void startInit(const std::string& appId, const std::string& senderNumber) override;
    void handleNotificationOpened(std::function<void()>) override {}
    void endInit() override;
    void setInFocusDisplay(InFocusDisplay) override {}
};

} // namespace ta
