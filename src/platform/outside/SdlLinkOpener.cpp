/*
 * Passes the link to SDL_OpenURL; a nonzero result becomes a warning with SDL's error text and
 * false.
 */
#include "platform/outside/SdlLinkOpener.h"

#include <SDL2/SDL.h>

#include "platform/Log.h"

namespace ta {

bool SdlLinkOpener::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::warn("link", "cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace ta
