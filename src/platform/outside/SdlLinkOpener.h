// Opens links through SDL's URL opener (the desktop's default browser).
#pragma once
#include "platform/outside/LinkOpener.h"

namespace ta {

class SdlLinkOpener : public LinkOpener {
public:
    bool open(const std::string& url) override;
};

} // namespace ta
