// The arenas' navigation meshes baked with the game: one file per arena, and battles of both modes
// that read them build none.
#include "app/NavMeshBake.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "app/CampaignSim.h"
#include "app/DeathmatchSim.h"
#include "content/ArenaCatalog.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/nav/NavMeshCache.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

size_t filesIn(const std::filesystem::path& folder) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) n += entry.is_regular_file();
    return n;
}

class NavMeshBakeTest : public ::testing::Test {
protected:
    void SetUp() override { NavMeshCache::reset(); }
    void TearDown() override {
        NavMeshCache::reset();
        GeneralScript::restoreInitialValues();
    }
    // A short headless battle on the baked meshes; how many meshes it had to build.
    template <class Run>
    int buildsOfABattle(const std::string& mode, int level, std::uint64_t seed, Run run) {
        NavMeshCache::reset();  // a fresh run of the game
        EngineConfig config;
        config.seed = seed;
        config.bakedFolder = baked.path();
        Engine engine(config);
        GameContent::registerAll(engine);
        LaunchOptions o;
        o.command = LaunchOptions::Command::Sim;
        o.mode = mode;
        o.level = level;
        o.seed = seed;
        o.autopilot = true;
        o.maxSeconds = 3;
        std::ostringstream out;
        run(engine, o, out, nullptr);
        EXPECT_GT(NavMeshCache::counts().bakedHits, 0) << mode << " " << level;
        return NavMeshCache::counts().builds;
    }
    ta::testing::TempFolder baked;
};

TEST_F(NavMeshBakeTest, EveryArenaIsBakedAndBattlesBuildNone) {
    std::ostringstream out, err;
    ASSERT_EQ(NavMeshBake::run(baked.path(), out, err), 0) << err.str();
    EXPECT_EQ(filesIn(baked.path() / "navmesh"), ArenaCatalog::allArenas().size());
    // A second bake replaces the first.
    ASSERT_EQ(NavMeshBake::run(baked.path(), out, err), 0) << err.str();
    EXPECT_EQ(filesIn(baked.path() / "navmesh"), ArenaCatalog::allArenas().size());

    for (std::uint64_t seed : {1, 2})
        EXPECT_EQ(buildsOfABattle("deathmatch", 0, seed, DeathmatchSim::run), 0) << "deathmatch seed " << seed;
    // The first level of each group of ten, where the campaign moves to another arena.
    for (int level = 1; level <= 70; level += 10)
        EXPECT_EQ(buildsOfABattle("campaign", level, 1, CampaignSim::run), 0) << "campaign level " << level;
}

TEST_F(NavMeshBakeTest, AFolderThatCannotBeMadeIsAnError) {
    const std::filesystem::path blocked = baked.path() / "a file";
    { std::ofstream(blocked) << "in the way"; }
    std::ostringstream out, err;
    EXPECT_EQ(NavMeshBake::run(blocked / "baked", out, err), 1);
    EXPECT_NE(err.str().find("baked"), std::string::npos) << err.str();
}

} // namespace
} // namespace ta
