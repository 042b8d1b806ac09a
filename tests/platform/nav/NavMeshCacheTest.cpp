// The navigation mesh cache: one build per geometry, and never a mesh of other geometry, other
// settings or a damaged file.
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"

namespace ta {
namespace {

const glm::vec3 kFrom(-10, 0, 0), kTo(10, 0, 0);
const glm::vec3 kReach(2.0f);

// A 30 by 30 ground with a wall across the middle that a path from kFrom to kTo must go around.
NavMeshSource walledGround() {
    NavMeshSource source;
    source.walkable.push_back({{0, -0.5f, 0}, {30, 1, 30}});
    source.obstacles.push_back({{0, 1, 0}, {1, 2, 20}});
    return source;
}

std::vector<glm::vec3> pathOn(const std::shared_ptr<NavMeshData>& mesh) {
    return mesh ? mesh->corners(kFrom, kTo, kReach, NavMesh::kWalkableAreaMask) : std::vector<glm::vec3>{};
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override { NavMeshCache::reset(); }
    void TearDown() override { NavMeshCache::reset(); }
    std::shared_ptr<NavMeshData> obtain(const NavMeshSource& source, const NavMeshBuildSettings& settings = {},
                                        const std::filesystem::path& folder = {}) {
        return NavMeshCache::obtain(source, settings, folder);
    }
    ta::testing::TempFolder cache;
};

TEST_F(NavMeshCacheTest, TheSameGeometryIsBuiltOnceAndGivesTheSamePaths) {
    const auto first = obtain(walledGround());
    const auto second = obtain(walledGround());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(NavMeshCache::counts().builds, 1);
    EXPECT_EQ(NavMeshCache::counts().memoryHits, 1);
    // Each user gets a mesh of its own (its own query state) with the same polygons.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->polygonCount(), second->polygonCount());
    EXPECT_GE(pathOn(first).size(), 3u);  // round the wall
    EXPECT_EQ(pathOn(first), pathOn(second));
    EXPECT_EQ(pathOn(first), pathOn(NavMeshBuilder::build(walledGround())));
}

TEST_F(NavMeshCacheTest, AnyChangeOfGeometryOrSettingsBuildsAgain) {
    struct Case {
        const char* what;
        std::function<void(NavMeshSource&, NavMeshBuildSettings&)> change;
    };
    const std::vector<Case> cases = {
        {"obstacle moved by a hair", [](NavMeshSource& s, NavMeshBuildSettings&) { s.obstacles[0].center.z += 1e-4f; }},
        {"obstacle turned", [](NavMeshSource& s, NavMeshBuildSettings&) {
             s.obstacles[0].rotation = glm::angleAxis(0.01f, glm::vec3(0, 1, 0));
         }},
        {"obstacle resized", [](NavMeshSource& s, NavMeshBuildSettings&) { s.obstacles[0].size.x = 1.5f; }},
        {"obstacle added", [](NavMeshSource& s, NavMeshBuildSettings&) { s.obstacles.push_back({{8, 1, 8}, {1, 2, 1}}); }},
        {"obstacle taken away", [](NavMeshSource& s, NavMeshBuildSettings&) { s.obstacles.clear(); }},
        // The same box counted as ground instead of an obstacle is other geometry.
        {"obstacle made walkable", [](NavMeshSource& s, NavMeshBuildSettings&) {
             s.walkable.push_back(s.obstacles[0]);
             s.obstacles.clear();
         }},
        {"agent radius", [](NavMeshSource&, NavMeshBuildSettings& k) { k.agentRadius = 0.5f; }},
        {"agent height", [](NavMeshSource&, NavMeshBuildSettings& k) { k.agentHeight = 2.5f; }},
        {"agent climb", [](NavMeshSource&, NavMeshBuildSettings& k) { k.agentClimb = 0.3f; }},
        {"max slope", [](NavMeshSource&, NavMeshBuildSettings& k) { k.maxSlope = 30.0f; }},
        {"cell size", [](NavMeshSource&, NavMeshBuildSettings& k) { k.cellSize = 0.3f; }},
        {"cell height", [](NavMeshSource&, NavMeshBuildSettings& k) { k.cellHeight = 0.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshCache::reset();
        ASSERT_TRUE(obtain(walledGround()));
        NavMeshSource source = walledGround();
        NavMeshBuildSettings settings;
        c.change(source, settings);
        EXPECT_NE(NavMeshCache::keyOf(source, settings), NavMeshCache::keyOf(walledGround(), {}));
        const auto changed = obtain(source, settings);
        EXPECT_EQ(NavMeshCache::counts().builds, 2);
        EXPECT_EQ(NavMeshCache::counts().memoryHits, 0);
        EXPECT_EQ(pathOn(changed), pathOn(NavMeshBuilder::build(source, settings)));
    }
}

TEST_F(NavMeshCacheTest, AWallTakenAwayIsNotStillInTheWay) {
    ASSERT_GE(pathOn(obtain(walledGround())).size(), 3u);
    NavMeshSource open = walledGround();
    open.obstacles.clear();
    EXPECT_EQ(pathOn(obtain(open)).size(), 2u);  // straight across
}

TEST_F(NavMeshCacheTest, AMeshKeptInTheCacheFolderServesTheNextRun) {
    const auto built = obtain(walledGround(), {}, cache.path());
    ASSERT_TRUE(built);
    const std::filesystem::path file = NavMeshCache::fileFor(cache.path(), NavMeshCache::keyOf(walledGround(), {}));
    ASSERT_TRUE(std::filesystem::exists(file));
    NavMeshCache::reset();  // a new process
    const auto loaded = obtain(walledGround(), {}, cache.path());
    EXPECT_EQ(NavMeshCache::counts().builds, 0);
    EXPECT_EQ(NavMeshCache::counts().fileHits, 1);
    EXPECT_EQ(pathOn(loaded), pathOn(built));
    // Other geometry has a file of its own.
    NavMeshSource open = walledGround();
    open.obstacles.clear();
    EXPECT_NE(NavMeshCache::fileFor(cache.path(), NavMeshCache::keyOf(open, {})), file);
}

TEST_F(NavMeshCacheTest, ADamagedOrForeignFileIsNotTrustedAndIsReplaced) {
    const std::string key = NavMeshCache::keyOf(walledGround(), {});
    ASSERT_TRUE(obtain(walledGround(), {}, cache.path()));
    const std::filesystem::path file = NavMeshCache::fileFor(cache.path(), key);
    const std::string good = readAll(file);
    const std::vector<unsigned char> tile = NavMeshCache::decodeFile(good, key);
    ASSERT_FALSE(tile.empty());
    NavMeshSource open = walledGround();
    open.obstacles.clear();
    const std::vector<unsigned char> openTile = NavMeshBuilder::buildTile(open);

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    std::string flippedKey = good;
    flippedKey[24] ^= 0x01;  // inside the stored key
    const std::vector<Case> cases = {
        {"a byte flipped in the tile", flipped},
        {"a byte flipped in the key", flippedKey},
        {"cut short", good.substr(0, good.size() - 100)},
        {"cut to its header", good.substr(0, 12)},
        {"empty", ""},
        {"not ours", "hello, this is not a mesh"},
        {"an older format", NavMeshCache::encodeFile(key, tile, NavMeshCache::kFormatVersion - 1)},
        {"a newer format", NavMeshCache::encodeFile(key, tile, NavMeshCache::kFormatVersion + 1)},
        // Sound, but for other geometry (a name clash): the open arena's mesh under this name.
        {"another arena's mesh", NavMeshCache::encodeFile(NavMeshCache::keyOf(open, {}), openTile)},
        // Sound and for this key, but the tile is not one Detour opens.
        {"a tile Detour refuses", NavMeshCache::encodeFile(key, std::vector<unsigned char>(256, 0xAB))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(file, c.bytes);
        NavMeshCache::reset();
        const auto mesh = obtain(walledGround(), {}, cache.path());
        EXPECT_EQ(NavMeshCache::counts().builds, 1);
        EXPECT_EQ(NavMeshCache::counts().fileHits + NavMeshCache::counts().filesRejected, 1);
        EXPECT_GE(pathOn(mesh).size(), 3u);  // the wall is there: not the open arena's mesh
        EXPECT_EQ(NavMeshCache::decodeFile(readAll(file), key), tile);  // replaced by a sound file
    }
}

// The meshes shipped with the game: read before the player's cache, never written, and, like any
// file, used only for exactly their own geometry.
TEST_F(NavMeshCacheTest, AShippedMeshIsReadFirstAndNeverWritten) {
    ta::testing::TempFolder shipped;
    const std::string key = NavMeshCache::keyOf(walledGround(), {});
    ASSERT_TRUE(obtain(walledGround(), {}, shipped.path()));  // as the game's build bakes it
    const std::filesystem::path file = NavMeshCache::fileFor(shipped.path(), key);
    const std::string baked = readAll(file);

    NavMeshCache::reset();  // a run of the game
    const auto fromShipped = NavMeshCache::obtain(walledGround(), {}, cache.path(), shipped.path());
    EXPECT_EQ(NavMeshCache::counts().builds, 0);
    EXPECT_EQ(NavMeshCache::counts().bakedHits, 1);
    EXPECT_EQ(NavMeshCache::counts().fileHits, 0);
    EXPECT_FALSE(std::filesystem::exists(NavMeshCache::fileFor(cache.path(), key))) << "nothing copied to the cache";
    EXPECT_GE(pathOn(fromShipped).size(), 3u);

    // A shipped file that does not fit the arena any more (the arena changed after the bake) is
    // passed over, the mesh built and kept in the player's cache, and the shipped file left alone.
    NavMeshSource open = walledGround();
    open.obstacles.clear();
    writeAll(file, NavMeshCache::encodeFile(NavMeshCache::keyOf(open, {}), NavMeshBuilder::buildTile(open)));
    NavMeshCache::reset();
    const auto rebuilt = NavMeshCache::obtain(walledGround(), {}, cache.path(), shipped.path());
    EXPECT_EQ(NavMeshCache::counts().builds, 1);
    EXPECT_EQ(NavMeshCache::counts().filesRejected, 1);
    EXPECT_GE(pathOn(rebuilt).size(), 3u);  // the wall is there
    EXPECT_TRUE(std::filesystem::exists(NavMeshCache::fileFor(cache.path(), key)));
    EXPECT_NE(readAll(file), baked);
    EXPECT_EQ(NavMeshCache::decodeFile(readAll(file), key), std::vector<unsigned char>{}) << "left as it was";
}

TEST_F(NavMeshCacheTest, AnUnwritableCacheFolderStillGivesAMesh) {
    const std::filesystem::path blocked = cache.path() / "blocked";
    writeAll(blocked, "a file where the folder should be");
    EXPECT_GE(pathOn(obtain(walledGround(), {}, blocked)).size(), 3u);
    EXPECT_GE(pathOn(obtain(walledGround(), {}, blocked)).size(), 3u);
    EXPECT_EQ(NavMeshCache::counts().builds, 1);
}

// Two arenas from one template, made one after the other the way rounds are, share one build;
// the engine's cache folder keeps it for the next run.
TEST_F(NavMeshCacheTest, ArenasFromOneTemplateShareOneBuild) {
    EngineConfig config;
    config.cacheFolder = cache.path();
    Engine engine(config);
    const Prefab arena("Arena", [](GameObject& root) {
        Engine& e = root.engine();
        GameObject* ground = e.createObject("Ground", &root.transform());
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({30, 1, 30});
        ground->addComponent<NavMeshModifier>();
        GameObject* wall = e.createObject("Wall", &root.transform());
        wall->transform().setPosition({0, 1, 0});
        wall->addComponent<BoxCollider>()->setSize({1, 2, 20});
        root.addComponent<NavMeshSurface>();
    });
    for (int round = 0; round < 3; ++round) {
        GameObject* map = engine.instantiate(arena);
        EXPECT_GE(NavMesh::calculatePath(kFrom, kTo).corners.size(), 3u);
        engine.destroy(map);
        engine.frame(1.0 / 60);
    }
    EXPECT_EQ(NavMeshCache::counts().builds, 1);
    EXPECT_EQ(NavMeshCache::counts().memoryHits, 2);
    EXPECT_FALSE(std::filesystem::is_empty(cache.path() / "navmesh"));
}

} // namespace
} // namespace ta
