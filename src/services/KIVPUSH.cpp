/*
 * Reads the push app id when the component wakes, then at start hands it to the push service,
 * registering the opened-notification handler between startInit and endInit.
 */
#include "services/KIVPUSH.h"

#include "platform/Engine.h"
#include "platform/outside/OutsideServices.h"
#include "services/ServiceSettings.h"

namespace ta {

void KIVPUSH::awake() { appId = ServiceSettings::load().pushAppId; }

void KIVPUSH::start() {
    PushService& push = engine().service<OutsideServices>().push();
    push.startInit(appId, "");
    push.handleNotificationOpened(&KIVPUSH::HandleNotificationOpened);
    push.endInit();
    push.setInFocusDisplay(PushService::InFocusDisplay::Notification);
}

} // namespace ta
