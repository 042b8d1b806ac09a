// The free chest's 24-hour wait on the wall clock: calendar days, a clock set back, zone changes,
// restarts, and the button's text.
#include <gtest/gtest.h>

#include "menu/FreeChestClock.h"
#include "platform/FakeWallClock.h"
#include "platform/Preferences.h"

namespace ta {
namespace {

// Stores the opening of a chest in Preferences with openedNow(), moves a fake clock, and checks
// what remaining() and display() make of it. The stored data is a UTC instant beside local
// calendar fields, and the tests remove or spoil either to see which one decides. A case builds
// its own preferences and clock, so no wait carries over to another.
TEST(FreeChestClock, TheWaitIsCountedOnTheCalendar) {
    struct Case {
        const char* what;
        CivilTime opened;
        std::int64_t later;  // seconds on the clock after the opening
        const char* shows;
    };
    // Ten seconds after 00:00:05 there are 86400 - 10 = 86390 s left, shown as 23:59:50. An
    // opening at exactly 00:00:00 is expected to read as free a second later.
    const Case cases[] = {
        {"opened at midnight: free at once", {2027, 3, 10, 0, 0, 0}, 1, "Free"},
        {"ten seconds after", {2027, 3, 10, 0, 0, 5}, 10, "23:59:50"},
        {"opened at 00:00:05, read at 00:00:10", {2027, 3, 10, 0, 0, 5}, 5, "23:59:55"},
        {"over a month end", {2027, 1, 31, 23, 30, 0}, 3600, "23:00:00"},
        {"over a year end", {2027, 12, 31, 23, 30, 0}, 3600, "23:00:00"},
        {"over a leap day", {2028, 2, 29, 23, 30, 0}, 3600, "23:00:00"},
        {"a day later", {2027, 3, 10, 8, 0, 0}, 86400, "Free"},
        {"a second short of a day", {2027, 3, 10, 8, 0, 0}, 86399, "00:00:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences prefs;
        FakeWallClock clock(c.opened, 3600);
        FreeChestClock::openedNow(prefs, clock);
        clock.advance(c.later);
        EXPECT_EQ(FreeChestClock::display(FreeChestClock::remaining(prefs, clock)), c.shows);
    }
}

// Six local fields only, as a store from before the UTC instant was kept: the local calendar
// decides.
TEST(FreeChestClock, LocalFieldsAloneStillCount) {
    Preferences prefs;
    FakeWallClock clock({2027, 3, 10, 12, 0, 0});
    FreeChestClock::openedNow(prefs, clock);
    // Without this key the local fields are the only record left; two hours on, 22 remain.
    prefs.deleteKey(FreeChestClock::kUtcKey);
    clock.advance(2 * 3600);
    EXPECT_EQ(FreeChestClock::display(FreeChestClock::remaining(prefs, clock)), "22:00:00");
}

TEST(FreeChestClock, AZoneChangeMovesNothingAndRestartsKeepTheWait) {
    Preferences prefs;
    FakeWallClock clock({2027, 10, 30, 20, 0, 5}, 2 * 3600);
    FreeChestClock::openedNow(prefs, clock);
    clock.advance(10);
    // The local time jumps five hours ahead. Counting on local fields would show 18:59:50, so the
    // stored UTC instant has to win.
    clock.setUtcOffset(7 * 3600);
    EXPECT_EQ(FreeChestClock::display(FreeChestClock::remaining(prefs, clock)), "23:59:50");
    // What a restart reads: the stored text, parsed again.
    std::string problem;
    std::vector<std::string> repairs;
    std::optional<Preferences> reread = Preferences::fromText(prefs.text(), problem, repairs);
    // The optional is dereferenced below, so a failed parse must end the test here.
    ASSERT_TRUE(reread) << problem;
    // With the ten seconds from before, 7210 s have passed and 79190 s are left.
    clock.advance(2 * 3600);
    EXPECT_EQ(FreeChestClock::display(FreeChestClock::remaining(*reread, clock)), "21:59:50");
}

TEST(FreeChestClock, AClockSetBackCountsAsAnOpeningNow) {
    Preferences prefs;
    FakeWallClock clock({2027, 5, 20, 15, 0, 0});
    FreeChestClock::openedNow(prefs, clock);
    clock.advance(-3 * 86400);
    const double left = FreeChestClock::remaining(prefs, clock);
    EXPECT_EQ(left, FreeChestClock::kWaitSeconds) << "never more than 24 hours";
    EXPECT_EQ(FreeChestClock::display(left), "24:00:00");
    // The clock now reads 18 May, still before the first opening on the 20th. Free is possible
    // only if the earlier remaining() stored the 17th as the new start.
    clock.advance(86400);
    EXPECT_EQ(FreeChestClock::display(FreeChestClock::remaining(prefs, clock)), "Free") << "a day after the new start";
}

TEST(FreeChestClock, StoredFieldsThatAreNoTimeMeanFree) {
    struct Case {
        const char* what;
        CivilTime stored;
        const char* utc;  // null: no instant stored
    };
    // "12ab" begins with digits, so a parser that stops at the first letter would accept it as 12.
    // Its month 0 rules out the local fields as well.
    const Case cases[] = {
        {"nothing stored", {}, nullptr},
        {"the 30th of February", {2027, 2, 30, 10, 0, 0}, nullptr},
        {"hour 25", {2027, 2, 3, 25, 0, 0}, nullptr},
        {"an instant that is no number, and a bad date", {2027, 0, 3, 10, 0, 0}, "12ab"},
    };
    FakeWallClock clock({2027, 2, 3, 11, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences prefs;
        // Year 0 stands for a store without any fields. Minutes and seconds are left unset in the
        // other cases.
        if (c.stored.year) {
            prefs.setInt(FreeChestClock::kYearKey, c.stored.year);
            prefs.setInt(FreeChestClock::kMonthKey, c.stored.month);
            prefs.setInt(FreeChestClock::kDayKey, c.stored.day);
            prefs.setInt(FreeChestClock::kHoursKey, c.stored.hour);
        }
        if (c.utc) prefs.setString(FreeChestClock::kUtcKey, c.utc);
        EXPECT_EQ(FreeChestClock::remaining(prefs, clock), 0.0);
    }
}

TEST(FreeChestClock, TheButtonTextCarriesSecondsAndMinutes) {
    struct Case {
        double seconds;
        const char* shows;
    };
    // Seconds are rounded before they are split: 59.5 and 60.5 both become 60, 61.5 becomes 62,
    // and 0.5 becomes 0, which is already free. 7322 s is 2 h, 2 min and 2 s.
    const Case cases[] = {
        {86400, "24:00:00"}, {3599.6, "01:00:00"}, {59.5, "00:01:00"}, {60.5, "00:01:00"},  // ties to even
        {61.5, "00:01:02"},  {0.5, "Free"},        {0.6, "00:00:01"}, {0, "Free"},
        {-3, "Free"},        {7322.2, "02:02:02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FreeChestClock::display(c.seconds), c.shows);
        // The button's state must agree with its text, including at 0.5 s, where time is left but
        // the text says Free.
        EXPECT_EQ(FreeChestClock::available(c.seconds), std::string(c.shows) == "Free");
    }
}

} // namespace
} // namespace ta
