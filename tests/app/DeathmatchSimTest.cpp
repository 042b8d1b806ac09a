// The headless deathmatch of `sim --mode deathmatch`: `--arena` puts every round on the arena
// asked for, as the idle-player sweeps rely on.
#include <sstream>
#include <string>

#include "../battle/BattleSceneFixture.h"
#include "app/DeathmatchSim.h"
#include "battle/GameManager.h"
#include "content/ArenaCatalog.h"

namespace ta::testing {
namespace {

struct DeathmatchSimArena : BattleSceneFixture {};

TEST_F(DeathmatchSimArena, EveryRoundPlaysOnTheArenaAskedFor) {
    for (const int arena : {2, 7}) {
        const std::string name = ArenaCatalog::theme(arena - 1).name;
        SCOPED_TRACE(name);
        freshEngine(1);
        LaunchOptions options;
        options.mode = "deathmatch";
        options.arena = arena;
        options.maxSeconds = 45;  // into round 2 with a player who stands still
        std::ostringstream out;
        DeathmatchSim::run(*engine, options, out);
        GameManager* gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        ASSERT_GE(gm->roundResults.size(), 1u) << out.str();
        ASSERT_TRUE(gm->mapGame);
        EXPECT_NE(gm->mapGame->name().find(name), std::string::npos) << gm->mapGame->name();
        EXPECT_EQ(gm->prefabMaps.size(), 1u) << "every round on it, the first too";
    }
    ArenaCatalog::pinArena(-1);  // the pin is the process's: the next tests draw as usual
}

} // namespace
} // namespace ta::testing
