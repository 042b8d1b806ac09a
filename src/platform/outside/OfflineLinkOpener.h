// The link opener of a run with no desktop (sim): the link goes to the log only.
#pragma once
#include "platform/outside/LinkOpener.h"

namespace ta {

class OfflineLinkOpener : public LinkOpener {
public:
    bool open(const std::string& url) override;
};

} // namespace ta
