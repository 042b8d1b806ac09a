// A date and time of day on the calendar (no zone): what a wall clock shows and what the game
// stores of it. Differences are calendar arithmetic, so month ends, year ends and 29 February
// count as the calendar has them.
#pragma once
#include <cstdint>
#include <string>

namespace ta {

struct CivilTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    // A real date (years 1 to 9999) and time of day.
    bool valid() const;
    // Seconds from 1970-01-01 00:00:00 on the same calendar, as if it were UTC.
    std::int64_t secondsSinceEpoch() const;
    static CivilTime fromSecondsSinceEpoch(std::int64_t seconds);
    // Whole seconds from `from` to `to` (negative when `to` is earlier).
    static std::int64_t secondsBetween(const CivilTime& from, const CivilTime& to);
    static int daysInMonth(int year, int month);
    // "YYYY-MM-DDTHH:MM:SS", or nothing when `text` is not that (or not a real time).
    static bool parse(const std::string& text, CivilTime& out);

    bool operator==(const CivilTime&) const = default;
};

} // namespace ta
