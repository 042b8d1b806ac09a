// The arena base of every battle, seen through the demo controller, the battle without a player:
// it is the running battle while it lives, its competitors find one another as targets, and the
// seam passes to the next battle when it goes.
#include "BattleSceneFixture.h"

#include <set>

#include "ai/CompetitorMovement.h"
#include "battle/GameManager.h"
#include "battle/GameManagerBackground.h"
#include "content/ArenaCatalog.h"
#include "content/BattleSceneKit.h"
#include "content/StartScene.h"
#include "content/TankCatalog.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"

namespace ta::testing {
namespace {

struct DemoBattle : BattleSceneFixture {
    GameManagerBackground* demo = nullptr;

    void SetUp() override {
        freshEngine(7);
        GeneralScript::setMode(BattleMode::Demo);
        GameObject* root = engine->createObject("MainGameBackground");
        demo = root->addComponent<GameManagerBackground>();
        BattleSceneKit::containers(*engine, root->transform(), *demo);
        BattleSceneKit::spawnGroups(*engine, root->transform(), *demo);
        demo->prefabMaps = ArenaCatalog::allArenas();
        demo->m_TankPrefab = TankCatalog::allCompetitorTanks();
    }

    // The demo builds itself in its first frame: the first arena, not identified, and four
    // competitors on four distinct points of the first spawn group, listed in container order.
    void placeFourCompetitors() { frames(1); }
    Transform& tanks() { return demo->competitorNT->transform(); }
};

TEST_F(DemoBattle, IsTheRunningBattleWithItsContainersAndNoPlayer) {
    placeFourCompetitors();
    BattleSeam* battle = BattleSeam::current();
    ASSERT_EQ(battle, static_cast<BattleSeam*>(demo));
    EXPECT_EQ(battle->competitorContainer(), &tanks());
    EXPECT_EQ(battle->playerTankContainer(), &demo->tankPlayerNT->transform());
    EXPECT_EQ(battle->playerTank(), nullptr);
    EXPECT_EQ(battle->effectsContainer(), demo->assetsNT.get());
    EXPECT_EQ(battle->fireButton(), nullptr);
    EXPECT_EQ(battle->arenaCamera(), demo->cam.get());
    EXPECT_NE(demo->cam.get(), nullptr) << "the arena's camera is taken";
    const std::span<const Ref<Transform>> list = battle->targetList();
    EXPECT_EQ(list.data(), demo->targetTank.data());
    ASSERT_EQ(list.size(), static_cast<size_t>(GameManagerBackground::kDemoTanks)) << "its competitors only";
    for (int k = 0; k < GameManagerBackground::kDemoTanks; ++k)
        EXPECT_EQ(list[static_cast<size_t>(k)].get(), tanks().child(k));
}

TEST_F(DemoBattle, FourCompetitorsOnDistinctPointsFindOneAnotherAsTargets) {
    GeneralScript::chooseMaps = 5;  // left by another arena: the demo's arena does not touch it
    placeFourCompetitors();
    EXPECT_EQ(GeneralScript::chooseMaps, 5) << "the demo's arena is not identified";
    ASSERT_EQ(tanks().childCount(), GameManagerBackground::kDemoTanks);
    const std::set<int> points{demo->spawnPP, demo->spawnP1, demo->spawnP2, demo->spawnP3};
    EXPECT_EQ(points.size(), 4u);
    for (Transform* tank : tanks().children())
        EXPECT_EQ(tank->gameObject().tag(), "CompetitorMode0") << tank->gameObject().name();
    frames(10);
    for (Transform* tank : tanks().children()) {
        SCOPED_TRACE(tank->gameObject().name());
        const auto* movement = tank->gameObject().getComponent<CompetitorMovement>();
        ASSERT_NE(movement, nullptr);
        ASSERT_TRUE(movement->randomTank) << "it found a target";
        EXPECT_NE(movement->randomTank.get(), tank);
        EXPECT_EQ(movement->randomTank->parent(), &tanks()) << "another of the demo's tanks";
    }
}

TEST_F(DemoBattle, TheSeamIsWithdrawnWhenTheControllerGoes) {
    placeFourCompetitors();
    frames(1);
    ASSERT_EQ(BattleSeam::current(), static_cast<BattleSeam*>(demo));
    engine->destroy(&demo->gameObject());
    frames(1);
    EXPECT_EQ(BattleSeam::current(), nullptr);
    EXPECT_EQ(BattleSeam::currentTargetList().size(), 0u);
    EXPECT_EQ(GameManagerBackground::Instance(), nullptr);
}

// The start menu's own demo controller, then the deathmatch loaded from it: each is the running
// battle of its scene.
using StartSceneDemo = BattleSceneFixture;

TEST_F(StartSceneDemo, HandsTheSeamToTheDeathmatch) {
    freshEngine(7);
    ASSERT_TRUE(engine->scenes().loadNow(StartScene::kName));
    frames(1);
    GameManagerBackground* menuDemo = GameManagerBackground::Instance();
    ASSERT_NE(menuDemo, nullptr);
    EXPECT_EQ(BattleSeam::current(), static_cast<BattleSeam*>(menuDemo));
    EXPECT_EQ(BattleSeam::current()->competitorContainer(), &menuDemo->competitorNT->transform());
    ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
    frames(1);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(BattleSeam::current(), static_cast<BattleSeam*>(GameManager::Instance()));
}

} // namespace
} // namespace ta::testing
