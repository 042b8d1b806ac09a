/*
 * Logs the start and the end of push start-up; the sender number is ignored and nothing is
 * registered.
 */
#include "platform/outside/OfflinePush.h"

#include "platform/Log.h"

namespace ta {

void OfflinePush::startInit(const std::string& appId, const std::string&) {
    Log::debug("push", "no push service in this build (app id \"{}\")", appId);
}

void OfflinePush::endInit() { Log::trace("push", "push start-up finished"); }

} // namespace ta
