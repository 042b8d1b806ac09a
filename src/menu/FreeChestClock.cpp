/*
 * Works out how long the free chest stays locked from the opening time kept in the preferences.
 * remaining() prefers the stored UTC instant and falls back to the local fields when there is none
 * that can be read. It can also write: an opening time in the future is replaced by the present
 * one. display() and available() rest on the same rounding in parts(), so the text and the state
 * agree.
 */
#include "menu/FreeChestClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"

namespace ta {

namespace {

// Accepts digits only: a sign, a space or a decimal point gives no value, and so does an empty
// text.
std::optional<std::int64_t> parseUtc(const std::string& text) {
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The date plays no part. Keys never written read as 0, so a chest that was never opened passes
// too.
bool allZeroTime(const CivilTime& t) { return t.hour == 0 && t.minute == 0 && t.second == 0; }

// The wait is read every frame: a bad stored value is told once, not sixty times a second.
bool firstTimeSeen(const std::string& what) {
    // Only the last message is remembered, so two bad values taking turns would be logged each
    // time.
    static std::string lastTold;
    if (what == lastTold) return false;
    lastTold = what;
    return true;
}

} // namespace

FreeChestClock::Stored FreeChestClock::read(const Preferences& prefs) {
    Stored s;
    s.local = {prefs.getInt(kYearKey), prefs.getInt(kMonthKey),   prefs.getInt(kDayKey),
               prefs.getInt(kHoursKey), prefs.getInt(kMinutesKey), prefs.getInt(kSecondsKey)};
    // A missing key is no error and falls back to the local time without a warning; only a present
    // but unreadable value is logged.
    if (prefs.hasKey(kUtcKey)) {
        s.utc = parseUtc(prefs.getString(kUtcKey));
        if (!s.utc && firstTimeSeen("utc " + prefs.getString(kUtcKey)))
            Log::warn("shop", "stored free chest instant \"{}\" is not a number; the local time is used", prefs.getString(kUtcKey));
    }
    return s;
}

void FreeChestClock::write(Preferences& prefs, const CivilTime& local, std::int64_t utc) {
    prefs.setInt(kYearKey, local.year);
    prefs.setInt(kMonthKey, local.month);
    prefs.setInt(kDayKey, local.day);
    prefs.setInt(kHoursKey, local.hour);
    prefs.setInt(kMinutesKey, local.minute);
    prefs.setInt(kSecondsKey, local.second);
    prefs.setString(kUtcKey, std::to_string(utc));
}

void FreeChestClock::openedNow(Preferences& prefs, const WallClock& clock) {
    write(prefs, clock.localNow(), clock.utcSecondsNow());
}

double FreeChestClock::remaining(Preferences& prefs, const WallClock& clock) {
    const Stored s = read(prefs);
    // Opened at midnight, or never: the free chest is there.
    if (allZeroTime(s.local)) return 0.0;
    std::int64_t elapsed = 0;
    if (s.utc) {
        elapsed = clock.utcSecondsNow() - *s.utc;
    } else if (s.local.valid()) {
        elapsed = CivilTime::secondsBetween(s.local, clock.localNow());
    } else {
        const std::string shown = std::to_string(s.local.year) + "-" + std::to_string(s.local.month) + "-" +
                                  std::to_string(s.local.day) + " " + std::to_string(s.local.hour) + ":" +
                                  std::to_string(s.local.minute) + ":" + std::to_string(s.local.second);
        if (firstTimeSeen("local " + shown))
            Log::warn("shop", "stored free chest time {} is not a real time; the chest is free", shown);
        return 0.0;
    }
    // Storing the present time restarts the full 24 hours and also keeps the warning from coming
    // back every frame, since the next call finds an elapsed time near 0.
    if (elapsed < 0) {
        Log::warn("shop", "the free chest was opened {} s in the future (clock set back): counted from now", -elapsed);
        openedNow(prefs, clock);
        elapsed = 0;
    }
    // After 3600 s, 82800 are left; after 90000 s the difference is -3600 and becomes 0.
    return std::clamp(kWaitSeconds - static_cast<double>(elapsed), 0.0, kWaitSeconds);
}

FreeChestClock::Parts FreeChestClock::parts(double t) {
    // Written as a negation so that NaN, which fails every comparison, also gives zeros.
    if (!(t > 0)) return {0, 0, 0};
    long long hours = static_cast<long long>(std::floor(t / 3600.0));
    int minutes = static_cast<int>(std::fmod(std::floor(t / 60.0), 60.0));
    // Rounding can reach 60, which the carries below resolve: 3599.7 s gives 59 minutes and 60
    // seconds, then 60 minutes, and ends as 01:00:00.
    int seconds = static_cast<int>(std::nearbyint(std::fmod(t, 60.0)));  // ties to even
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes == 60) {
        minutes = 0;
        ++hours;
    }
    return {hours, minutes, seconds};
}

std::string FreeChestClock::display(double seconds) {
    const Parts p = parts(seconds);
    if (p.hours == 0 && p.minutes == 0 && p.seconds == 0) return "Free";
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", p.hours, p.minutes, p.seconds);
    return text;
}

// Compares the shown text itself: 0.5 s rounds to 0 and is available, while 0.6 s shows 00:00:01
// and is not.
bool FreeChestClock::available(double seconds) { return display(seconds) == "Free"; }

} // namespace ta
