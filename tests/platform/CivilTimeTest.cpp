// Calendar arithmetic of wall-clock times and the fake clock tests put in place of the system's.
#include <gtest/gtest.h>

#include "platform/CivilTime.h"
#include "platform/FakeWallClock.h"
#include "platform/SystemWallClock.h"

namespace ta {
namespace {

// Checks calendar arithmetic against a table of worked differences, then which texts parse, then
// the fake and the system's wall clocks. Expected instants are written as CivilTime values and
// compared as fields or as seconds since 1970, so the clock tests rest on the conversions tested
// first. The current clock is shared through static functions of WallClock, which is why the last
// test puts nullptr back before it looks for the system's clock.
TEST(CivilTime, DifferencesFollowTheCalendar) {
    struct Case {
        const char* what;
        CivilTime from, to;
        std::int64_t seconds;
    };
    // The year from May 2027 spans 29 February 2028, hence 366 days. 2100 divides by 100 but not
    // by 400, so 28 February to 1 March is one day there and two in 2000.
    const Case cases[] = {
        {"an hour over a month end", {2027, 1, 31, 23, 30, 0}, {2027, 2, 1, 0, 30, 0}, 3600},
        {"an hour over a year end", {2027, 12, 31, 23, 30, 0}, {2028, 1, 1, 0, 30, 0}, 3600},
        {"into a leap day", {2028, 2, 28, 23, 30, 0}, {2028, 2, 29, 0, 30, 0}, 3600},
        {"out of a leap day", {2028, 2, 29, 23, 30, 0}, {2028, 3, 1, 0, 30, 0}, 3600},
        {"no leap day in 2100", {2100, 2, 28, 12, 0, 0}, {2100, 3, 1, 12, 0, 0}, 86400},
        {"a leap day in 2000", {2000, 2, 28, 12, 0, 0}, {2000, 3, 1, 12, 0, 0}, 2 * 86400},
        {"backwards", {2027, 3, 4, 0, 0, 10}, {2027, 3, 4, 0, 0, 0}, -10},
        {"a whole year", {2027, 5, 1, 8, 0, 0}, {2028, 5, 1, 8, 0, 0}, 366 * 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CivilTime::secondsBetween(c.from, c.to), c.seconds);
        // Turning the end time into seconds and back shows whether the two directions agree, for
        // example on 29 February 2028.
        EXPECT_EQ(CivilTime::fromSecondsSinceEpoch(c.to.secondsSinceEpoch()), c.to);
    }
    EXPECT_EQ((CivilTime{1970, 1, 1, 0, 0, 0}.secondsSinceEpoch()), 0);
    // One second before the epoch borrows through every field; a division rounding toward zero
    // would not arrive at 23:59:59 of the day before.
    EXPECT_EQ(CivilTime::fromSecondsSinceEpoch(-1), (CivilTime{1969, 12, 31, 23, 59, 59}));
}

TEST(CivilTime, OnlyRealTimesAreValidAndParsed) {
    struct Case {
        const char* text;
        bool real;
    };
    const Case cases[] = {
        {"2028-02-29T23:59:59", true},  {"2027-02-29T12:00:00", false}, {"2027-13-01T00:00:00", false},
        {"2027-04-31T00:00:00", false}, {"2027-01-01T24:00:00", false}, {"2027-01-01T12:00:60", false},
        {"2027-01-01 12:00:00", false}, {"2027-01-01T12:00:00Z", false}, {"", false},
        {"0000-01-01T00:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CivilTime t;
        EXPECT_EQ(CivilTime::parse(c.text, t), c.real);
    }
    EXPECT_FALSE((CivilTime{}.valid())) << "all zero is no date";
}

TEST(FakeWallClock, MovesOnAndTravelsBetweenZones) {
    // The offset is added to UTC to give local time: 22:00 at two hours is 20:00 UTC. Three hours
    // on it is 23:00 UTC, or 01:00 on 1 July locally, and at seven hours that same instant reads
    // 06:00.
    FakeWallClock clock({2027, 6, 30, 22, 0, 0}, 2 * 3600);
    const std::int64_t utc = clock.utcSecondsNow();
    EXPECT_EQ(utc, (CivilTime{2027, 6, 30, 20, 0, 0}.secondsSinceEpoch()));
    clock.advance(3 * 3600);
    EXPECT_EQ(clock.localNow(), (CivilTime{2027, 7, 1, 1, 0, 0}));
    clock.setUtcOffset(7 * 3600);
    EXPECT_EQ(clock.utcSecondsNow(), utc + 3 * 3600) << "a zone change moves the local time only";
    EXPECT_EQ(clock.localNow(), (CivilTime{2027, 7, 1, 6, 0, 0}));
}

TEST(WallClock, TheSystemsClockUnlessOneIsSet) {
    FakeWallClock fake({2030, 1, 2, 3, 4, 5});
    WallClock::setCurrent(&fake);
    EXPECT_EQ(WallClock::current().localNow(), (CivilTime{2030, 1, 2, 3, 4, 5}));
    // The fake lives on this test's stack, so it must not stay the current clock after the test
    // returns.
    WallClock::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<SystemWallClock*>(&WallClock::current()), nullptr);
    EXPECT_TRUE(WallClock::current().localNow().valid());
    EXPECT_GT(WallClock::current().utcSecondsNow(), (CivilTime{2020, 1, 1, 0, 0, 0}.secondsSinceEpoch()));
}

} // namespace
} // namespace ta
