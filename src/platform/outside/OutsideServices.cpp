/*
 * Fills every service slot during construction, so the accessors can dereference without a null
 * check, and screens links before an opener sees them. openLink hands a url on only when isWebLink
 * accepts it, whichever opener is plugged in.
 */
#include "platform/outside/OutsideServices.h"

#include <algorithm>
#include <cctype>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/outside/CurlWebDownload.h"
#include "platform/outside/OfflineAdvertising.h"
#include "platform/outside/OfflineLinkOpener.h"
#include "platform/outside/OfflinePush.h"
#include "platform/outside/OfflineRemoteConfig.h"
#include "platform/outside/OfflineShareSheet.h"
#include "platform/outside/OfflineSocial.h"
#include "platform/outside/OfflineWebDownload.h"

namespace ta {

OutsideServices::OutsideServices(Engine& engine)
    : advertising_(std::make_unique<OfflineAdvertising>()),
      remoteConfig_(std::make_unique<OfflineRemoteConfig>()),
      shareSheet_(std::make_unique<OfflineShareSheet>()),
      push_(std::make_unique<OfflinePush>()),
      social_(std::make_unique<OfflineSocial>()),
      linkOpener_(std::make_unique<OfflineLinkOpener>()) {
    if (engine.config().unseen) webDownload_ = std::make_unique<OfflineWebDownload>();
    else webDownload_ = std::make_unique<CurlWebDownload>();
}

OutsideServices::~OutsideServices() = default;

bool OutsideServices::isWebLink(const std::string& url) {
    std::string lower = url.substr(0, std::min<size_t>(url.size(), 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool http = lower.rfind("http://", 0) == 0 && url.size() > 7;
    const bool https = lower.rfind("https://", 0) == 0 && url.size() > 8;
    // Spaces, control characters and bytes from 0x7f up are refused, so a non-ASCII address has to
    // arrive already encoded.
    const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c < 0x7f; });
    return (http || https) && printable;
}

bool OutsideServices::openLink(const std::string& url) {
    if (!isWebLink(url)) {
        Log::warn("link", "not opening \"{}\": only http and https links are opened", url);
        return false;
    }
    return linkOpener_->open(url);
}

} // namespace ta
