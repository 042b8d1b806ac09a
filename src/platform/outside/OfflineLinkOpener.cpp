/*
 * Logs the link at info level and returns false, as a failed open does.
 */
#include "platform/outside/OfflineLinkOpener.h"

#include "platform/Log.h"

namespace ta {

bool OfflineLinkOpener::open(const std::string& url) {
    Log::info("link", "no browser in this run; the link is {}", url);
    return false;
}

} // namespace ta
