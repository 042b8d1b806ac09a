// The destructible stone: worn down by each hit, gone at zero.
#include "maps/HealthStones.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace ta {
namespace {

TEST(HealthStonesTest, StoneBreaksWhenItsHealthIsUsedUp) {
    // Two hits of 50 break a stone but a single 99, or 30+30+30+9 = 99, does not, so it starts
    // with 100 and damage adds up.
    struct Case {
        std::vector<int> hits;
        bool broken;
    };
    const Case cases[] = {{{50}, false}, {{50, 50}, true}, {{99}, false}, {{150}, true}, {{30, 30, 30, 9}, false}};
    Engine engine;
    for (const auto& c : cases) {
        GameObject* stone = engine.createObject("Stone");
        auto* health = stone->addComponent<HealthStones>();
        Ref<GameObject> ref = stone;
        for (int h : c.hits) health->TakeDamage(h);
        engine.frame(1.0 / 60);
        EXPECT_EQ(!ref, c.broken) << ::testing::PrintToString(c.hits);
        // A surviving stone goes before the next case, and the frame after it carries out the
        // destruction.
        if (ref) engine.destroy(stone);
        engine.frame(1.0 / 60);
    }
}

} // namespace
} // namespace ta
