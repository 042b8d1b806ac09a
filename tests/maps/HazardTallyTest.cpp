// The hazard tally's count of live objects over time: what the benchmarks read as the objects the
// hazards keep alive on average.
#include "maps/HazardTally.h"

#include <vector>

#include <gtest/gtest.h>

namespace ta {
namespace {

TEST(HazardTallyTest, LiveObjectsAreSummedOverTheTimeTheyLived) {
    struct Event {
        double at;
        bool made;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        double until;
        double objectSeconds;
        int most;
    };
    const Case cases[] = {
        {"nothing made", {}, 10, 0, 0},
        {"one for two seconds", {{1, true}, {3, false}}, 10, 2, 1},
        {"two overlapping", {{0, true}, {1, true}, {2, false}, {3, false}}, 10, 4, 2},
        {"one still alive at the end", {{4, true}}, 10, 6, 1},
        {"made and gone in the same frame", {{5, true}, {5, false}}, 10, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HazardTally::reset();
        for (const Event& e : c.events) e.made ? HazardTally::objectMade(e.at) : HazardTally::objectGone(e.at);
        EXPECT_DOUBLE_EQ(HazardTally::liveObjectSeconds(c.until), c.objectSeconds);
        EXPECT_EQ(HazardTally::maxObjects(), c.most);
    }
    HazardTally::reset();
}

} // namespace
} // namespace ta
