/*
 * Converts between calendar fields and a signed 64-bit count of seconds from 1970-01-01. Both
 * directions meet at a day number: the two helpers map dates to days and back, and the time of day
 * is added or split off around them. The conversions do not check their input; parse does, through
 * valid.
 */
#include "platform/CivilTime.h"

#include <cstdio>

namespace ta {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 to the date, on the proleptic Gregorian calendar: whole 400-year eras,
// with March as the first month so that the leap day ends the year.
std::int64_t daysFromCivil(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too: y = -1 gives (-1 - 399) / 400 = -1, so yearOfEra stays
    // within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // The fraction yields the days before each month counted from March: April (1) gives 155 / 5 =
    // 31, May (2) gives 308 / 5 = 61.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

int CivilTime::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

bool CivilTime::valid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::int64_t CivilTime::secondsSinceEpoch() const {
    return daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

CivilTime CivilTime::fromSecondsSinceEpoch(std::int64_t seconds) {
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // Division truncates toward zero, so -1 second arrives as day 0, rest -1; this turns it into
    // day -1, rest 86399, which is 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    CivilTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::int64_t CivilTime::secondsBetween(const CivilTime& from, const CivilTime& to) {
    return to.secondsSinceEpoch() - from.secondsSinceEpoch();
}

bool CivilTime::parse(const std::string& text, CivilTime& out) {
    CivilTime t;
    int used = 0;
    // The widths are only maxima, so the length of 19 rejects unpadded fields, and `used` rejects
    // trailing text. `out` changes only on success.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &used) != 6 ||
        used != static_cast<int>(text.size()) || text.size() != 19 || !t.valid())
        return false;
    out = t;
    return true;
}

} // namespace ta
