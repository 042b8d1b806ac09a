/*
 * Keeps one process-wide choice of clock: a borrowed replacement, or the system clock built on
 * first use.
 */
#include "platform/WallClock.h"

#include "platform/SystemWallClock.h"

namespace ta {

namespace {
WallClock* replaced = nullptr;
} // namespace

WallClock& WallClock::current() {
    static SystemWallClock system;
    return replaced ? *replaced : system;
}

void WallClock::setCurrent(WallClock* clock) { replaced = clock; }

} // namespace ta
