/*
 * Maps a dependency status to a fixed string literal, which callers must not free.
 */
#include "platform/outside/RemoteConfig.h"

namespace ta {

const char* RemoteConfig::name(Dependencies status) {
    switch (status) {
    case Dependencies::Available: return "available";
    case Dependencies::UnavailableDisabled: return "unavailable: disabled";
    case Dependencies::UnavailableInvalid: return "unavailable: invalid";
    case Dependencies::UnavailableMissing: return "unavailable: missing";
    case Dependencies::UnavailableUpdating: return "unavailable: updating";
    case Dependencies::UnavailableOther: return "unavailable";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is left out.
    return "unknown";
}

} // namespace ta
