// The demo battle behind the start menu: what it draws and builds in its first frame (on stand-in
// templates, over many seeds), and the real start scene's demo: its tanks on the first spawn
// group fighting, a new demo on each return to the menu, and a battle load stopping its tanks and
// hazards in the frame the load starts.
#include "BattleSceneFixture.h"

#include <set>
#include <string>
#include <vector>

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorMovement.h"
#include "ai/CompetitorShooting.h"
#include "battle/GameManagerBackground.h"
#include "battle/LoadScenes.h"
#include "content/BattleSceneKit.h"
#include "content/StartScene.h"
#include "maps/HazardPiece.h"
#include "maps/MapTraps.h"
#include "menu/StartSceneGame.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta::testing {
namespace {

constexpr int kTemplates = 10;
// Both seed loops run from 1 to this number. The player's list depends on it most: one player tank
// is drawn per seed, so 50 draws have to cover ten templates, while the competitors get four draws
// per seed, 200 in all.
constexpr int kLastSeed = 50;

// Set when the object's components wake: the demo's player tank never should.
struct WakeProbe : Component {
    // One counter shared by the probes of all engines, so it outlives a test and has to be set
    // back to zero in SetUp.
    inline static int woken = 0;
    void awake() override { ++woken; }
};

// Each template names its tank after its number, so a tank says which template made it.
std::vector<Prefab> standInTanks(const std::string& prefix, bool competitor) {
    // The flag is captured by value because the prefab keeps the builder and can run it after this
    // function has returned. Competitors need CompetitorHealth since the tests read idTank from
    // it; player tanks carry only the probe that counts wake-ups.
    std::vector<Prefab> out;
    for (int t = 0; t < kTemplates; ++t)
        out.emplace_back(prefix + std::to_string(t), [competitor](GameObject& root) {
            if (competitor) root.addComponent<CompetitorHealth>();
            else root.addComponent<WakeProbe>();
        });
    return out;
}

// An arena of no kind: a ground and a camera at the second child's first child.
Prefab standInArena() {
    // The order of creation matters: Ground becomes child 0 and Rig child 1, which puts the camera
    // at child 1, child 0. Creating the rig first would move the camera off that path.
    return Prefab("StandInArena", [](GameObject& root) {
        root.engine().createObject("Ground", &root.transform());
        GameObject* rig = root.engine().createObject("Rig", &root.transform());
        root.engine().createObject("Camera", &rig->transform())->addComponent<Camera>();
    });
}

// Drops the prefix and reads the digits after it. std::stoi stops at the first character that is
// no digit, so a name such as "Competitor7(Clone)" gives 7. A name with no number after the prefix
// throws.
int templateOf(const Transform& tank, const std::string& prefix) {
    const std::string& name = tank.gameObject().name();
    return std::stoi(name.substr(prefix.size()));
}

// The demo controller on a scene of stand-ins, built by its own first frame.
struct DemoDraws : BattleSceneFixture {
    // Points into the engine of the latest build call, so a test that loops over seeds must read
    // it again after each build.
    GameManagerBackground* demo = nullptr;

    void SetUp() override { WakeProbe::woken = 0; }
    // Only assembles the scene and runs no frame. A test can still change the state or add objects
    // between this call and its first frames(1), which is when the controller builds the demo.
    void build(std::uint64_t seed) {
        freshEngine(seed);
        GeneralScript::setMode(BattleMode::Demo);
        GameObject* root = engine->createObject("MainGameBackground");
        demo = root->addComponent<GameManagerBackground>();
        BattleSceneKit::containers(*engine, root->transform(), *demo);
        BattleSceneKit::spawnGroups(*engine, root->transform(), *demo);
        demo->prefabMaps = {standInArena()};
        demo->m_TankPrefab = standInTanks("Competitor", true);
        demo->m_TankPrefabPlayer = standInTanks("Player", false);
        demo->positionPlayer = engine->createObject("PositionPlayer", &root->transform());
        // A place away from the origin, so a player tank that was never moved there would fail the
        // position check.
        demo->positionPlayer->transform().setLocalPosition({0, 0, -40});
    }
    Transform& tanks() { return demo->competitorNT->transform(); }
    // The numbers the controller draws are child indexes in this group.
    Transform& firstGroup() { return demo->SpawnPoint.front()->transform(); }
};

TEST_F(DemoDraws, FourTanksOnFourDistinctPointsOfTheFirstGroupWhateverTheMenusArena) {
    for (int seed = 1; seed <= kLastSeed; ++seed) {
        SCOPED_TRACE(seed);
        build(static_cast<std::uint64_t>(seed));
        // Set after build and before the first frame, so a controller that wrote its own arena
        // number while building would overwrite the 4.
        GeneralScript::chooseMaps = 4;  // the menu's choice: not the demo's
        frames(1);
        EXPECT_EQ(GeneralScript::chooseMaps, 4) << "the demo's arena is not identified";
        // Has to be fatal, because the loop below reaches for children 0 to 3.
        ASSERT_EQ(tanks().childCount(), GameManagerBackground::kDemoTanks);
        const int drawn[] = {demo->spawnPP, demo->spawnP1, demo->spawnP2, demo->spawnP3};
        // A set drops repeats: draws of 2, 5, 2, 7 would leave three entries, so a size of four
        // means no point was used twice.
        EXPECT_EQ(std::set<int>(std::begin(drawn), std::end(drawn)).size(), 4u);
        // One index ties three orders together: the k-th draw, the k-th child of the container and
        // the k-th target slot must belong to the same tank.
        for (int k = 0; k < GameManagerBackground::kDemoTanks; ++k) {
            Transform* tank = tanks().child(k);
            SCOPED_TRACE(tank->gameObject().name());
            EXPECT_EQ(demo->targetTank[static_cast<size_t>(k)].get(), tank) << "targets in container order";
            EXPECT_EQ(tank->position(), firstGroup().child(drawn[k])->position());
            EXPECT_EQ(tank->gameObject().tag(), Tags::kCompetitorMode0);
            // The id written on the tank must be the number of the template it was made from: a
            // tank from "Competitor7" carries 7.
            EXPECT_EQ(tank->gameObject().getComponent<CompetitorHealth>()->idTank, templateOf(*tank, "Competitor"));
        }
    }
}

// Template numbers run from 0 to 9, so a set can hold ten entries only when each template has
// turned up at least once.
TEST_F(DemoDraws, AllTenTemplatesAppearAcrossSeedsOneToFifty) {
    std::set<int> competitors, players;
    for (int seed = 1; seed <= kLastSeed; ++seed) {
        build(static_cast<std::uint64_t>(seed));
        frames(1);
        for (Transform* tank : tanks().children()) competitors.insert(templateOf(*tank, "Competitor"));
        ASSERT_EQ(demo->tankPlayerNT->transform().childCount(), 1) << seed;
        players.insert(templateOf(*demo->tankPlayerNT->transform().child(0), "Player"));
    }
    EXPECT_EQ(competitors.size(), static_cast<size_t>(kTemplates));
    EXPECT_EQ(players.size(), static_cast<size_t>(kTemplates));
}

// Running three frames instead of one gives a late activation time to show. The probe sits on
// player templates only, so a count above zero can come from no competitor.
TEST_F(DemoDraws, ThePlayersTankWaitsInactiveAtItsPlaceAndNeverWakes) {
    build(5);
    frames(3);
    ASSERT_EQ(demo->tankPlayerNT->transform().childCount(), 1);
    Transform* player = demo->tankPlayerNT->transform().child(0);
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_EQ(player->position(), demo->positionPlayer->transform().position());
    EXPECT_EQ(WakeProbe::woken, 0);
    EXPECT_EQ(demo->targetList().size(), static_cast<size_t>(GameManagerBackground::kDemoTanks))
        << "the demo's tanks only";
}

// What stood in the containers before goes: hidden at once, removed at the frame's end.
TEST_F(DemoDraws, TheContainersAreClearedBeforeTheDemoIsBuilt) {
    build(9);
    // Held through Ref because the check after the frame asks whether the object still exists,
    // which a raw pointer could not answer.
    Ref<GameObject> oldTank = engine->createObject("OldTank", &tanks());
    Ref<GameObject> oldShell = engine->createObject("OldShell", &demo->assetsNT->transform());
    frames(1);
    EXPECT_FALSE(oldTank);
    EXPECT_FALSE(oldShell);
    ASSERT_EQ(tanks().childCount(), GameManagerBackground::kDemoTanks);
    // The old tank stood at child 0 when the demo was built. A target slot filled by container
    // index without leaving it out would point one tank off here.
    for (int k = 0; k < GameManagerBackground::kDemoTanks; ++k)
        EXPECT_EQ(demo->targetTank[static_cast<size_t>(k)].get(), tanks().child(k));
}

// ---------------------------------------------------------------------------------------------
// The start scene's own demo
// ---------------------------------------------------------------------------------------------
struct DemoBehindTheMenu : BattleSceneFixture {
    // Loads the scene at once and runs one frame, after which the demo's tanks can be read. An
    // ASSERT in here leaves only this helper, not the calling test.
    void open(std::uint64_t seed) {
        freshEngine(seed);
        ASSERT_TRUE(engine->scenes().loadNow(StartScene::kName));
        frames(1);
        ASSERT_NE(GameManagerBackground::Instance(), nullptr);
    }
    // Looks the controller up on each call, so after a reload it gives the new scene's one.
    GameManagerBackground& demo() { return *GameManagerBackground::Instance(); }
    std::vector<Transform*> tanks() { return demo().competitorNT->transform().children(); }
    // The draws a demo made: its spawn points and its tanks' templates, in order.
    std::vector<int> draws() {
        // Eight numbers, four points followed by four template ids. Two demos compare equal only
        // if they agree in each of them.
        std::vector<int> out{demo().spawnPP, demo().spawnP1, demo().spawnP2, demo().spawnP3};
        for (Transform* tank : tanks()) out.push_back(tank->gameObject().getComponent<CompetitorHealth>()->idTank);
        return out;
    }
    template <class T>
    std::vector<T*> everyComponent() {
        // The walk starts at the root objects and gathers into one list, so a component counts
        // wherever in the scene its object hangs.
        std::vector<T*> out;
        for (GameObject* root : engine->rootObjects()) root->getComponentsInChildren<T>(out, true);
        return out;
    }
};

TEST_F(DemoBehindTheMenu, ItsTanksStartOnTheFirstGroupWithoutSkillsAndFightOneAnother) {
    open(3);
    ASSERT_EQ(tanks().size(), static_cast<size_t>(GameManagerBackground::kDemoTanks));
    Transform& group = demo().SpawnPoint.front()->transform();
    const int drawn[] = {demo().spawnPP, demo().spawnP1, demo().spawnP2, demo().spawnP3};
    std::vector<glm::vec3> starts;
    for (int k = 0; k < GameManagerBackground::kDemoTanks; ++k) {
        Transform* tank = tanks()[static_cast<size_t>(k)];
        const glm::vec3 point = group.child(drawn[k])->position();
        // Only the ground position is compared, with a small tolerance, because these tanks have
        // already lived through one frame. The height is left out.
        EXPECT_NEAR(tank->position().x, point.x, 0.01f) << k;
        EXPECT_NEAR(tank->position().z, point.z, 0.01f) << k;
        starts.push_back(tank->position());
    }
    // The container is looked at after each of the 600 frames, ten seconds in all, since a shell
    // may come and go between two looks and a single check at the end could miss it.
    bool shellSeen = false;
    for (int i = 0; i < 10 * 60; ++i) {
        frames(1);
        shellSeen = shellSeen || demo().assetsNT->transform().childCount() > 0;
    }
    EXPECT_TRUE(shellSeen) << "the tanks fire";
    // With the count unchanged, index k still means the tank whose start was stored at k.
    ASSERT_EQ(tanks().size(), static_cast<size_t>(GameManagerBackground::kDemoTanks));
    for (size_t k = 0; k < starts.size(); ++k) {
        Transform* tank = tanks()[k];
        SCOPED_TRACE(tank->gameObject().name());
        EXPECT_GT(glm::distance(tank->position(), starts[k]), 1.0f) << "it drove off";
        const auto* movement = tank->gameObject().getComponent<CompetitorMovement>();
        ASSERT_NE(movement, nullptr);
        ASSERT_TRUE(movement->randomTank);
        // Not itself, yet a child of the same container: together the two checks say the target is
        // one of the other demo tanks.
        EXPECT_NE(movement->randomTank.get(), tank);
        EXPECT_EQ(movement->randomTank->parent(), &demo().competitorNT->transform());
        const auto* cannon = tank->gameObject().getComponentInChildren<CompetitorShooting>(true);
        ASSERT_NE(cannon, nullptr);
        EXPECT_EQ(cannon->skillCompetitorAllMode, -1) << "no skill";
    }
}

TEST_F(DemoBehindTheMenu, AReturnToTheMenuBuildsANewDemoWithNewDraws) {
    open(4);
    Ref<GameManagerBackground> first(&demo());
    Ref<Transform> firstTank(tanks().front());
    const std::vector<int> firstDraws = draws();
    frames(60);
    // The same engine goes on without a new seed, so the second demo does not start from the seed
    // that gave the first its draws.
    ASSERT_TRUE(engine->scenes().loadNow(StartScene::kName));
    frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstTank);
    ASSERT_EQ(tanks().size(), static_cast<size_t>(GameManagerBackground::kDemoTanks));
    EXPECT_NE(draws(), firstDraws);
}

// Mid-demo, with meteorites and their markers about: the load stops every tank and every hazard
// before the frame ends, and nothing of the demo sounds while the loading screen shows.
TEST_F(DemoBehindTheMenu, ABattleLoadStopsTheTanksAndTheHazardsInTheSameFrame) {
    for (int scene : {LoadScenes::kDeathmatchScene, LoadScenes::kCampaignScene}) {
        SCOPED_TRACE(scene);
        open(6);
        GeneralScript::numSelectedLevel = 0;  // the campaign's scene needs a level
        frames(6 * 60);
        // Makes sure there is something to stop. With no hazard piece in the scene the loop over
        // them below would pass without testing anything.
        ASSERT_FALSE(everyComponent<HazardPiece>().empty());
        // No frame runs between this call and the three loops below, so the stopping has to happen
        // inside the call itself.
        StartSceneGame::Instance()->loader->LoadScenesLevel(scene);
        for (Transform* tank : tanks()) EXPECT_FALSE(tank->gameObject().activeSelf());
        for (MapTraps* traps : everyComponent<MapTraps>()) EXPECT_FALSE(traps->enabled());
        for (HazardPiece* piece : everyComponent<HazardPiece>()) EXPECT_FALSE(piece->isActiveAndEnabled());
        // The menu's music is the one source allowed to go on sounding. The loop waits at most two
        // seconds for the scene to change.
        const Ref<AudioSource> music = StartSceneGame::Instance()->musicBackGround;
        for (int i = 0; i < 120 && engine->scenes().activeSceneName() == StartScene::kName; ++i) {
            frames(1);
            for (AudioSource* source : engine->findObjectsOfType<AudioSource>())
                EXPECT_TRUE(source == music.get() || !source->isPlaying()) << source->gameObject().name();
        }
    }
}

} // namespace
} // namespace ta::testing
