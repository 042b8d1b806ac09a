/*
 * Logs the path, subject and text and returns false; the file itself is neither opened nor
 * checked.
 */
#include "platform/outside/OfflineShareSheet.h"

#include "platform/Log.h"

namespace ta {

bool OfflineShareSheet::share(const std::filesystem::path& file, const std::string& subject, const std::string& text) {
    Log::info("share", "no share sheet on this system; saved {} (\"{}\", {})", file.string(), subject, text);
    return false;
}

} // namespace ta
