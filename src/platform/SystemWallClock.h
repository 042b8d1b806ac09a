// The computer's own clock and time zone, the clock the game reads unless one is set.
#pragma once
#include "platform/WallClock.h"

namespace ta {

class SystemWallClock : public WallClock {
public:
    CivilTime localNow() const override;
    std::int64_t utcSecondsNow() const override;
};

} // namespace ta
