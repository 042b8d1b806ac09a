// The player's tank in a battle other than the deathmatch: a minimal controller publishes the
// battle seam, and the turret, the homing shell, the reload fill, the hit's shake, the damage
// numbers and the popups all find what they need through it.
#include "PlayerArena.h"

#include "player/FloatingText.h"
#include "player/FloatingTextController.h"
#include "player/FloatingTextScript.h"
#include "player/TankHealth.h"
#include "player/TankShooting.h"
#include "player/TankTurrentMovement.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"
#include "state/TestBattle.h"

namespace ta::testing {
namespace {

// The player's stage with a minimal campaign controller in place of the deathmatch one.
struct AnyBattle : PlayerArena {
    // Owned by the engine through its game object, so it must not be used once the stage is torn
    // down.
    TestBattle* battle = nullptr;

    void SetUp() override {
        PlayerArena::SetUp();
        // A campaign level's rules, under a controller that is not the campaign's own.
        GeneralScript::setMode(BattleMode::Campaign);
    }
    void TearDown() override {
        // These references are static and outlive the engine of one test. They are cleared so that
        // the next test looks up its own canvas and camera.
        FloatingTextController::canvas.reset();
        FloatingTextController::cam.reset();
        FloatingTextScript::cam.reset();
        PlayerArena::TearDown();
    }

    // Tests do not call this themselves; it runs as part of the arena's set-up, and they rely on
    // battle being filled in by then.
    void buildStage() override {
        GameObject* root = engine->createObject("MainLevelGame");
        battle = root->addComponent<TestBattle>();
        Transform& r = root->transform();
        battle->assetsNT = engine->createObject("AssetsNT", &r);
        battle->tankPlayerNT = engine->createObject("TankPlayerNT", &r);
        battle->competitorNT = engine->createObject("CompetitorNT", &r);
        // Seen from the side, so that a number turned like this camera is told from an unturned one.
        GameObject* cam = engine->createObject("LevelCamera", &r);
        cam->transform().setPosition({-30, 20, 0});
        cam->transform().lookAt({0, 0, 0});
        battle->cam = cam->addComponent<Camera>();
        battle->btnShoot = buildFireButton(r);
    }

    // The choice is stored before the tank is made, so its components find it from the start. The
    // tank goes into the target list first, at index 0, with the competitors after it, and one
    // frame lets its scripts begin.
    GameObject* player(int type) {
        GeneralScript::chooseTanks = type;
        GameObject* tank = engine->instantiate(TankCatalog::playerTank(type), {0, 0, 0}, glm::quat(1, 0, 0, 0),
                                               &battle->tankPlayerNT->transform());
        battle->targetTank.emplace_back(&tank->transform());
        frames(1);
        return tank;
    }
    // Kinematic, so that neither gravity nor a hit moves it and the distances in the tests hold.
    // Being in the target list is what makes it a candidate for aiming.
    GameObject* competitor(const glm::vec3& at) {
        GameObject* c = engine->createObject("Competitor", &battle->competitorNT->transform());
        c->setTag(Tags::kCompetitorMode2);
        c->transform().setPosition(at);
        c->addComponent<Rigidbody>()->setIsKinematic(true);
        c->addComponent<BoxCollider>()->setSize({2, 1.5f, 2.5f});
        battle->targetTank.emplace_back(&c->transform());
        return c;
    }
};

TEST_F(AnyBattle, TurretLeavesTheTankForTheEffectsContainerAndTurnsToTheNearestListedTank) {
    player(0);
    TankTurrentMovement* turret = TankTurrentMovement::Instance();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->transform().parent(), &battle->assetsNT->transform());
    competitor({10, 0, 0});
    competitor({0, 0, -20});
    frames(60);
    // Index 0 is the player's own tank, which must be passed over although it is nearest of all.
    // Index 1 is the competitor 10 away, which wins over the one 20 away.
    EXPECT_EQ(turret->tankNear.get(), battle->targetTank[1].get());
    // The chosen tank lies along +X; 0.95 allows the turret to be about 18 degrees short of it
    // after a second.
    EXPECT_GT(turret->transform().forward().x, 0.95f);
}

TEST_F(AnyBattle, HomingShellSteersTowardsTheNearestListedTank) {
    // Types count from 0, so type 8 fires the shell kept in shellCase9.
    player(8);
    GameObject* target = competitor({8, 0, 14});
    frames(1);
    cannon().Shooting();
    GameObject* shell = cannon().shellCase9.get();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(cannon().tankNear.get(), &target->transform());
    EXPECT_EQ(shell->transform().parent(), &battle->assetsNT->transform());
    frames(12);
    // The shell may have hit something and be gone by now, so the reference is checked again
    // before its body is read.
    ASSERT_TRUE(cannon().shellCase9);
    const glm::vec3 heading = glm::normalize(shell->getComponent<Rigidbody>()->velocity());
    // The tank faces +Z, so an unsteered shell would keep x near 0. The straight line to the
    // target has x = 8 / 16.1, about 0.5, so 0.15 asks for a clear turn but not a finished one.
    EXPECT_GT(heading.x, 0.15f) << "turned towards the competitor on its right";
}

TEST_F(AnyBattle, ReloadFillsTheFireButtonOfTheBattle) {
    player(0);
    Image* fill = battle->reloadImage();
    ASSERT_NE(fill, nullptr);
    cannon().Shooting();
    frames(15);
    // 15 frames at 60 a second are 0.25 s, half of the 0.5 s reload. The tolerance of 0.04 is a
    // little over one frame.
    EXPECT_NEAR(fill->fillAmount(), 15.0f / 60 / 0.5f, 0.04f);
}

TEST_F(AnyBattle, HitShakesTheBattlesCameraAndItsNumberTurnsWithThatCamera) {
    GameObject* tank = player(0);
    tank->getComponent<TankHealth>()->TakeDamage(10);
    // The shake comes within the TakeDamage call itself, before a frame has passed.
    EXPECT_EQ(battle->shakes, 1);
    frames(1);
    FloatingTextScript* number = tank->getComponentInChildren<FloatingTextScript>();
    ASSERT_NE(number, nullptr);
    const glm::quat q = battle->cam->transform().rotation();
    EXPECT_EQ(FloatingTextScript::cam.get(), battle->cam.get());
    // Just w and y of the camera's rotation are taken, so the number turns about the vertical axis
    // and does not tilt with the camera looking down. The result is not normalised, so it is
    // compared as it stands.
    EXPECT_EQ(number->rotCam, glm::quat(q.w, 0.0f, q.y, 0.0f));
}

TEST_F(AnyBattle, EveryHitShakesTheCameraAShieldedOneAndOnesAfterDeathToo) {
    TankHealth* health = player(0)->getComponent<TankHealth>();
    const int full = health->m_CurrentHealth;
    health->TakeDamage(0);  // a shield took it
    EXPECT_EQ(battle->shakes, 1);
    EXPECT_EQ(health->m_CurrentHealth, full);
    // Damage equal to the full health leaves exactly 0, which already counts as dead.
    health->TakeDamage(full);
    EXPECT_EQ(battle->shakes, 2);
    ASSERT_TRUE(health->m_Dead);
    health->TakeDamage(5);  // the same blast's next shell
    EXPECT_EQ(battle->shakes, 3);
    // Health is not held at 0: the hit after death takes it from 0 to -5.
    EXPECT_EQ(health->m_CurrentHealth, -5);
}

TEST_F(AnyBattle, PopupsArePlacedThroughTheBattlesCamera) {
    GameObject* tank = player(0);
    // The canvas is made under the controller's own name before Initialize and the first popup, so
    // that it is there to be found.
    UiFactory::canvas(*engine, FloatingTextController::kCanvasName, nullptr, 5);
    FloatingTextController::Initialize();
    FloatingText* popup = FloatingTextController::CreateFloatingText("12", tank->transform(), false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FloatingTextController::cam.get(), battle->cam.get());
    // Somewhere over the tank, give or take the popup's scatter.
    const float s = FloatingTextController::kScatter;
    const glm::vec3 at = tank->transform().position();
    // Starts inside out, so the first corner replaces both limits.
    glm::vec2 low{1e9f}, high{-1e9f};
    // The camera looks along +X, so a shift in x mostly changes the depth and one in y the height.
    // Projecting the four extreme offsets bounds where the popup can land on the screen, whichever
    // way it scattered.
    for (float dx : {-s, s})
        for (float dy : {-s, s}) {
            const glm::vec3 p = battle->cam->worldToScreenPoint(at + glm::vec3(dx, dy, 0));
            low = glm::min(low, glm::vec2(p));
            high = glm::max(high, glm::vec2(p));
        }
    const glm::vec3 placed = popup->transform().position();
    // One pixel of slack on each side takes up rounding.
    EXPECT_GE(placed.x, low.x - 1);
    EXPECT_LE(placed.x, high.x + 1);
    EXPECT_GE(placed.y, low.y - 1);
    EXPECT_LE(placed.y, high.y + 1);
}

} // namespace
} // namespace ta::testing
