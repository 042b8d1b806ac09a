// The outside services of the running game, one of each kind, as an engine service. Each starts
// as its offline stand-in (the web download as libcurl, except in a run that is never seen); the
// window plugs in the desktop's own where one exists, tests plug in their fakes.
#pragma once
#include <memory>
#include <string>

#include "platform/EngineService.h"
#include "platform/outside/AdvertisingSdk.h"
#include "platform/outside/LinkOpener.h"
#include "platform/outside/PushService.h"
#include "platform/outside/RemoteConfig.h"
#include "platform/outside/ShareSheet.h"
#include "platform/outside/SocialSdk.h"
#include "platform/outside/WebDownload.h"

namespace ta {

class OutsideServices : public EngineService {
public:
    explicit OutsideServices(Engine& engine);
    ~OutsideServices() override;

    AdvertisingSdk& advertising() { return *advertising_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    WebDownload& webDownload() { return *webDownload_; }
    ShareSheet& shareSheet() { return *shareSheet_; }
    PushService& push() { return *push_; }
    SocialSdk& social() { return *social_; }

    void setAdvertising(std::unique_ptr<AdvertisingSdk> s) { if (s) advertising_ = std::move(s); }
    void setRemoteConfig(std::unique_ptr<RemoteConfig> s) { if (s) remoteConfig_ = std::move(s); }
    void setWebDownload(std::unique_ptr<WebDownload> s) { if (s) webDownload_ = std::move(s); }
    void setShareSheet(std::unique_ptr<ShareSheet> s) { if (s) shareSheet_ = std::move(s); }
    void setPush(std::unique_ptr<PushService> s) { if (s) push_ = std::move(s); }
    void setSocial(std::unique_ptr<SocialSdk> s) { if (s) social_ = std::move(s); }
    void setLinkOpener(std::unique_ptr<LinkOpener> s) { if (s) linkOpener_ = std::move(s); }

    // Opens a web link; anything but an http or https address is refused with a warning, so a
    // "file:" or "javascript:" link from a setting or a download never reaches the system.
    bool openLink(const std::string& url);
    static bool isWebLink(const std::string& url);

private:
    std::unique_ptr<AdvertisingSdk> advertising_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<WebDownload> webDownload_;
    std::unique_ptr<ShareSheet> shareSheet_;
    std::unique_ptr<PushService> push_;
    std::unique_ptr<SocialSdk> social_;
    std::unique_ptr<LinkOpener> linkOpener_;
};

} // namespace ta
