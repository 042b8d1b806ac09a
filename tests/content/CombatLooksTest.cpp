// What a player sees of a fight: shells larger than what they collide with and trailing a streak,
// a beam that carries its lightning, and a flash on the tank that was hit.
#include "player/PlayerArena.h"

#include "ai/CompetitorHealth.h"
#include "content/BulletTemplates.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "player/FloatingTextScript.h"
#include "player/PlayerShell.h"
#include "projectiles/LightningBolt.h"

namespace ta::testing {
namespace {

// Builds bullets and tanks from the real templates inside the player arena and checks the parts a
// player sees. The shell and beam tests inspect the object tree straight after instantiation. The
// two tank tests place a tagged competitor under the arena's competitor node, run two frames, then
// call TakeDamage and step further frames to see what the hit shows.
struct CombatLooks : PlayerArena {};

TEST_F(CombatLooks, ShellsLookLargerThanTheyCollideAndTrailAStreak) {
    for (int type = 0; type < BulletTemplates::kTypes; ++type) {
        if (type == 9) continue;  // the beam
        SCOPED_TRACE("bullet type " + std::to_string(type));
        GameObject* shell = engine->instantiate(BulletTemplates::bullet(type), {0, 5, 0}, glm::quat(1, 0, 0, 0));
        Transform* mesh = shell->transform().find("Mesh");
        ASSERT_NE(mesh, nullptr);
        // Stays 0 for a shell without a sphere collider, so the width check below then only asks
        // for a mesh of some width.
        float radius = 0;
        if (auto* sphere = shell->getComponent<SphereCollider>()) radius = sphere->radius();
        // The scale is a full width and the collider gives a radius, hence the half: a mesh scaled
        // to 0.5 reaches 0.25.
        EXPECT_GT(mesh->localScale().x * 0.5f, radius) << "the look is at least as wide as the collider";
        Transform* trail = shell->transform().find("Trail");
        ASSERT_NE(trail, nullptr);
        EXPECT_TRUE(trail->gameObject().getComponent<ParticleSystem>()->main().looping);
        EXPECT_NE(PlayerShell::explosionParticles(*shell), trail->gameObject().getComponent<ParticleSystem>())
            << "the burst is not the streak";
        engine->destroy(shell);
    }
    frames(1);
}

TEST_F(CombatLooks, BeamCarriesItsLightningAndNoFixedLengthLook) {
    GameObject* beam = engine->instantiate(BulletTemplates::bullet(9), {0, 1, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NE(beam->getComponent<LightningBolt>(), nullptr);
    EXPECT_NE(beam->getComponent<LineRenderer>(), nullptr);
    std::vector<MeshRenderer*> meshes;
    // The true takes in inactive children, so a mesh that starts hidden counts as well.
    beam->getComponentsInChildren<MeshRenderer>(meshes, true);
    EXPECT_TRUE(meshes.empty()) << "a mesh of the full reach would show past what the beam hits";
}

TEST_F(CombatLooks, TankThatIsHitFlashesForAMoment) {
    GameObject* c = engine->instantiate(TankCatalog::competitorTank(3), {0, 0, 10}, glm::quat(1, 0, 0, 0),
                                        &gm->competitorNT->transform());
    c->setTag("CompetitorMode1");
    frames(2);
    Transform* flash = c->transform().child(0)->find("HitFlash");
    ASSERT_NE(flash, nullptr);
    // Off before the hit, so the active state seen later can only come from the damage.
    EXPECT_FALSE(flash->gameObject().activeSelf());
    c->getComponent<CompetitorHealth>()->TakeDamage(10, nullptr);
    frames(1);
    EXPECT_TRUE(flash->gameObject().activeSelf());
    frames(12);  // 0.2 s
    EXPECT_FALSE(flash->gameObject().activeSelf());
    // The flash is already off here, so if it were on after the next frame this call would have
    // lit it.
    c->getComponent<CompetitorHealth>()->TakeDamage(0, nullptr);  // a shield's zero
    frames(1);
    EXPECT_FALSE(flash->gameObject().activeSelf()) << "no damage, no flash";
}

// A damage number is a child of the tank it hit; the tank may turn under it, the number may not.
TEST_F(CombatLooks, DamageNumberKeepsFacingTheCameraWhileItsTankTurns) {
    GameObject* c = engine->instantiate(TankCatalog::competitorTank(2), {0, 0, 10}, glm::quat(1, 0, 0, 0),
                                        &gm->competitorNT->transform());
    c->setTag("CompetitorMode1");
    frames(2);
    c->getComponent<CompetitorHealth>()->TakeDamage(12, nullptr);
    frames(1);
    Transform* number = nullptr;
    for (Transform* t : c->transform().children())
        if (t->gameObject().getComponent<FloatingTextScript>()) number = t;
    ASSERT_NE(number, nullptr);
    const glm::quat facing = number->rotation();
    // Turning the root carries its children along, so the number has to undo this in the frames
    // that follow.
    c->transform().setRotation(eulerToQuat({0, 90, 0}));
    frames(2);
    // A quaternion and its negative are the same rotation, hence the absolute value. A number that
    // turned the full 90 degrees would give about 0.707, while 0.9999 allows about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(number->rotation(), facing)), 0.9999f) << "the number turned with its tank";
}

} // namespace
} // namespace ta::testing
