// What a player sees of a fight: shells larger than what they collide with and trailing a streak,
// a beam that carries its lightning, a flash on the tank that was hit, tanks told apart by paint
// and marker, and shields that let their tank show through.
#include "player/PlayerArena.h"

#include "ai/CompetitorHealth.h"
#include "content/BulletTemplates.h"
#include "content/SkillTemplates.h"
#include "content/TankCatalog.h"
#include "platform/physics/Collider.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "player/FloatingTextScript.h"
#include "player/PlayerShell.h"
#include "projectiles/LightningBolt.h"

namespace ta::testing {
namespace {

// The tests instantiate shells, the beam, shields and tanks from the content templates and inspect
// their child objects, materials and colliders. Where a look changes with time, they deal damage
// through CompetitorHealth, step a few frames and read the object again. Parts are looked up by
// child names such as "Mesh", "Trail", "HitFlash" and "Marker", so renaming one in a template
// breaks the test that reads it. Engine, game objects and frame stepping come from PlayerArena.
struct CombatLooks : PlayerArena {};

TEST_F(CombatLooks, ShellsLookLargerThanTheyCollideAndTrailAStreak) {
    for (int type = 0; type < BulletTemplates::kTypes; ++type) {
        if (type == 9) continue;  // the beam
        SCOPED_TRACE("bullet type " + std::to_string(type));
        GameObject* shell = engine->instantiate(BulletTemplates::bullet(type), {0, 5, 0}, glm::quat(1, 0, 0, 0));
        Transform* mesh = shell->transform().find("Mesh");
        ASSERT_NE(mesh, nullptr);
        float radius = 0;
        // A shell without a sphere collider leaves radius at 0, and the check then only asks that
        // the mesh has some width. Half the scale is taken as the mesh's radius: a scale of 0.6
        // passes against a collider of 0.4 across.
        if (auto* sphere = shell->getComponent<SphereCollider>()) radius = sphere->radius();
        EXPECT_GT(mesh->localScale().x * 0.5f, radius) << "the look is at least as wide as the collider";
        Transform* trail = shell->transform().find("Trail");
        ASSERT_NE(trail, nullptr);
        EXPECT_TRUE(trail->gameObject().getComponent<ParticleSystem>()->main().looping);
        // A shell carries more than one particle system, and the one PlayerShell picks for its
        // explosion must not be the looping trail.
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
    beam->getComponentsInChildren<MeshRenderer>(meshes, true);
    EXPECT_TRUE(meshes.empty()) << "a mesh of the full reach would show past what the beam hits";
}

TEST_F(CombatLooks, TankThatIsHitFlashesForAMoment) {
    GameObject* c = engine->instantiate(TankCatalog::competitorTank(3), {0, 0, 10}, glm::quat(1, 0, 0, 0),
                                        &gm->competitorNT->transform());
    c->setTag("CompetitorMode1");
    frames(2);
    // The flash sits under the tank's first child, not under its root, so the order of the
    // template's children matters here.
    Transform* flash = c->transform().child(0)->find("HitFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->gameObject().activeSelf());
    c->getComponent<CompetitorHealth>()->TakeDamage(10, nullptr);
    frames(1);
    EXPECT_TRUE(flash->gameObject().activeSelf());
    frames(12);  // 0.2 s
    EXPECT_FALSE(flash->gameObject().activeSelf());
    // The flash has to be out again before this call; only then does finding it dark afterwards
    // show that zero damage lit nothing.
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
    // The number is recognised by its FloatingTextScript, because it appears among the tank's
    // children only after the damage is dealt and a frame has run.
    for (Transform* t : c->transform().children())
        if (t->gameObject().getComponent<FloatingTextScript>()) number = t;
    ASSERT_NE(number, nullptr);
    const glm::quat facing = number->rotation();
    // The facing is stored before this turn, so the comparison below measures only what happens
    // after it.
    c->transform().setRotation(eulerToQuat({0, 90, 0}));
    frames(2);
    // The absolute value is needed because a quaternion and its negative are the same rotation. A
    // number that followed the 90 degree turn would give about 0.707; the limit of 0.9999 leaves
    // room for roughly 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(number->rotation(), facing)), 0.9999f) << "the number turned with its tank";
}

// Nothing nearly opaque inside a shield: each piece is clear glass or lies on the shield's rim.
TEST_F(CombatLooks, ShieldsAreGlassAndHoopsThroughWhichTheTankShows) {
    constexpr float kClear = 0.3f;
    const Prefab shields[] = {SkillTemplates::shield(), SkillTemplates::timedShield()};
    for (const Prefab& shield : shields) {
        GameObject* s = engine->instantiate(shield, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        SCOPED_TRACE(s->name());
        std::vector<MeshRenderer*> meshes;
        s->getComponentsInChildren<MeshRenderer>(meshes, true);
        // A shield without meshes would pass the loop below without a single check.
        ASSERT_FALSE(meshes.empty());
        const glm::vec3 centre{0, 0.1f, 0};
        for (MeshRenderer* m : meshes) {
            // The distance runs from the shield's centre to the piece's own position, not to its
            // surface, and works in world space because the shield stands at the origin. A piece
            // of alpha 0.5 at distance 0.2 fails; one of alpha 1 at 0.45 passes as part of the
            // rim.
            const float fromCentre = glm::length(m->transform().position() - centre);
            const bool clear = m->material().alpha() <= kClear;
            EXPECT_TRUE(clear || fromCentre >= 0.4f)
                << m->gameObject().name() << " covers the tank: alpha " << m->material().alpha() << " at "
                << fromCentre;
        }
        engine->destroy(s);
    }
    frames(1);
}

// Each competitor type wears its own paint, none of them red, and an arrow in its own mark; the
// player's tank alone has the cyan arrow and a hoop round it. Markers are looks, never colliders.
TEST_F(CombatLooks, TanksAreToldApartByPaintAndMarker) {
    // A missing child and a child without a mesh both come back as null, so one ASSERT_NE at the
    // caller covers the two cases.
    auto markerOf = [](GameObject& tank, const char* name) -> MeshRenderer* {
        Transform* t = tank.transform().find(name);
        return t ? t->gameObject().getComponent<MeshRenderer>() : nullptr;
    };
    auto collidersUnder = [](Transform& t) {
        std::vector<Collider*> found;
        t.gameObject().getComponentsInChildren<Collider>(found, true);
        return found.size();
    };
    GameObject* player = engine->instantiate(TankCatalog::playerTank(0), {0, 0, -20}, glm::quat(1, 0, 0, 0));
    MeshRenderer* playerArrow = markerOf(*player, "Marker");
    ASSERT_NE(playerArrow, nullptr);
    Transform* hoop = player->transform().find("MarkerHoop");
    ASSERT_NE(hoop, nullptr);
    EXPECT_EQ(collidersUnder(*hoop), 0u);
    EXPECT_EQ(collidersUnder(playerArrow->transform()), 0u);
    // The player's arrow colour is read before the loop because each competitor's mark is measured
    // against it.
    const glm::vec4 playerMark = playerArrow->material().color();

    std::vector<glm::vec4> paints, marks;
    for (int type = 0; type < TankCatalog::kTypes; ++type) {
        SCOPED_TRACE("competitor type " + std::to_string(type));
        const glm::vec4 paint = TankCatalog::look(type).competitorColor;
        // Red means all three conditions at once: (0.6, 0.2, 0.2) is refused, while (0.6, 0.35,
        // 0.2) passes on its green.
        EXPECT_FALSE(paint.r > 0.5f && paint.g < 0.3f && paint.b < 0.3f) << "a red competitor";
        // Each paint is compared with the earlier ones and added afterwards, so each pair is
        // measured once and never a paint with itself. A difference of 0.05 in all three channels
        // is about 0.087 and fails; 0.06 is about 0.104 and passes.
        for (const glm::vec4& other : paints) EXPECT_GT(glm::length(glm::vec3(paint - other)), 0.1f) << "paints alike";
        paints.push_back(paint);
        // No frame runs inside the loop, so the tanks get places 8 apart instead of sharing one:
        // type 0 stands at x = -36, type 3 at -12.
        GameObject* c = engine->instantiate(TankCatalog::competitorTank(type), {type * 8.0f - 36, 0, 20},
                                            glm::quat(1, 0, 0, 0));
        MeshRenderer* arrow = markerOf(*c, "Marker");
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(collidersUnder(arrow->transform()), 0u);
        EXPECT_EQ(c->transform().find("MarkerHoop"), nullptr) << "the hoop is the player's";
        const glm::vec4 mark = arrow->material().color();
        // The gap to the player's mark is three times the one asked between competitors, so
        // mistaking a rival for the player is held less likely than mixing up two rivals.
        EXPECT_GT(glm::length(glm::vec3(mark - playerMark)), 0.3f) << "a competitor marked like the player";
        for (const glm::vec4& other : marks) EXPECT_GT(glm::length(glm::vec3(mark - other)), 0.1f) << "marks alike";
        marks.push_back(mark);
        engine->destroy(c);
    }
    engine->destroy(player);
    frames(1);
}

} // namespace
} // namespace ta::testing
