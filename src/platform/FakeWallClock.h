// A wall clock that shows what it is told: a local time in a zone of a given offset from UTC.
// Moving it on moves both; changing the zone moves the local time only, as travelling does.
#pragma once
#include "platform/WallClock.h"

namespace ta {

class FakeWallClock : public WallClock {
public:
    explicit FakeWallClock(CivilTime local = {2027, 1, 1, 12, 0, 0}, int utcOffsetSeconds = 0)
        : utc_(local.secondsSinceEpoch() - utcOffsetSeconds), offset_(utcOffsetSeconds) {}

    CivilTime localNow() const override { return CivilTime::fromSecondsSinceEpoch(utc_ + offset_); }
    std::int64_t utcSecondsNow() const override { return utc_; }

    void setLocal(const CivilTime& local) { utc_ = local.secondsSinceEpoch() - offset_; }
    void advance(std::int64_t seconds) { utc_ += seconds; }
    // The same instant seen from another zone (or across a summer-time change).
    void setUtcOffset(int seconds) { offset_ = seconds; }

private:
    std::int64_t utc_;
    int offset_;
};

} // namespace ta
