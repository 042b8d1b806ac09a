// The web download of a run that must not reach the network (sim): every request fails at once.
#pragma once
#include "platform/outside/WebDownload.h"

namespace ta {

class OfflineWebDownload : public WebDownload {
public:
    void get(const std::string& url, std::function<void(DownloadResult)> done) override;
};

} // namespace ta
