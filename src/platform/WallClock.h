// The wall clock: the date and time where the player is, and the UTC instant. Game rules that
// count real days (the free chest) read it; tests and the shop command put a fake one in place.
#pragma once
#include <cstdint>

#include "platform/CivilTime.h"

namespace ta {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual CivilTime localNow() const = 0;
    // Whole seconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t utcSecondsNow() const = 0;

    // The clock the game reads: the system's, unless one was set.
    static WallClock& current();
    // Null puts the system's clock back. The caller keeps `clock` alive while it is current.
    static void setCurrent(WallClock* clock);
};

} // namespace ta
