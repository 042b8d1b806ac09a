// Push notifications: starts the push service with the game's push app id at start.
#pragma once
#include <string>

#include "platform/Component.h"

namespace ta {

class KIVPUSH : public Component {
public:
    std::string appId;

    void awake() override;
    void start() override;

private:
    // Opening a notification only brings the game up; nothing more to do.
    static void HandleNotificationOpened() {}
};

} // namespace ta
