/*
 * Reads the system clock afresh on each call, giving either local calendar fields or whole UTC
 * seconds.
 */
#include "platform/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace ta {

CivilTime SystemWallClock::localNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};  // a leap second reads as the one before
}

std::int64_t SystemWallClock::utcSecondsNow() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace ta
