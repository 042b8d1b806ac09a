// The wait of the free silver chest: 24 hours from its last free opening, counted on the wall
// clock from the time stored in the preferences (the six local fields, and the UTC instant, so
// that a time-zone or summer-time change moves nothing), and how the wait is shown.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/CivilTime.h"

namespace ta {

class Preferences;
class WallClock;

class FreeChestClock {
public:
    static constexpr double kWaitSeconds = 86400.0;
    static constexpr const char* kYearKey = "yearChest2";
    static constexpr const char* kMonthKey = "monthChest2";
    static constexpr const char* kDayKey = "dayChest2";
    static constexpr const char* kHoursKey = "hoursChest2";
    static constexpr const char* kMinutesKey = "minutesChest2";
    static constexpr const char* kSecondsKey = "secondsChest2";
    // Seconds since 1970 UTC as a decimal string.
    static constexpr const char* kUtcKey = "utcChest2";

    // What the preferences hold of the last free opening.
    struct Stored {
        CivilTime local;               // absent fields read as 0
        std::optional<std::int64_t> utc;
    };
    static Stored read(const Preferences& prefs);
    // Stores `local` and `utc` as the last free opening.
    static void write(Preferences& prefs, const CivilTime& local, std::int64_t utc);
    // Stores the clock's now as the last free opening.
    static void openedNow(Preferences& prefs, const WallClock& clock);

    // Seconds left of the wait, within 0 and 24 hours. Stored hours, minutes and seconds all 0
    // mean available. A stored time in the future (the clock was set back) counts as an opening
    // now, and is stored so. Stored fields that are no real time count as absent (logged).
    static double remaining(Preferences& prefs, const WallClock& clock);

    // The button's text for `seconds` left: "HH:MM:SS" (seconds rounded to the nearest, ties to
    // even, carried into minutes and hours), or "Free" when that rounds to nothing.
    static std::string display(double seconds);
    // True exactly when display() shows "Free".
    static bool available(double seconds);

private:
    struct Parts {
        long long hours;
        int minutes, seconds;
    };
    static Parts parts(double seconds);
};

} // namespace ta
