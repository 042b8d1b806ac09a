// The share sheet of a desktop without one: logs what would be shared and shows nothing.
#pragma once
#include "platform/outside/ShareSheet.h"

namespace ta {

class OfflineShareSheet : public ShareSheet {
public:
    bool share(const std::filesystem::path& file, const std::string& subject, const std::string& text) override;
};

} // namespace ta
