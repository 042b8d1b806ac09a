/*
 * Fails inside the call itself: done runs on the caller's thread with ok false and status 0.
 */
#include "platform/outside/OfflineWebDownload.h"

namespace ta {

void OfflineWebDownload::get(const std::string& url, std::function<void(DownloadResult)> done) {
    DownloadResult result;
    result.error = "no network in this run: " + url;
    if (done) done(std::move(result));
}

} // namespace ta
