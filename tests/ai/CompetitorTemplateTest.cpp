// The ten competitor templates: the shared tank layout with the competitor's parts in the places
// the components look for them.
#include <gtest/gtest.h>

#include "CompetitorKit.h"
#include "ai/CompetitorMovement.h"
#include "content/PlayerTankTemplate.h"
#include "content/TankCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

namespace ta {
namespace {

// Instantiates competitor tanks from TankCatalog in a bare Engine and checks that children,
// components and skill prefabs sit where lookups by position and by name expect them. The path to
// the cannon is fixed: the tank's child 0 is the hull, and the hull's child 1 is the turret object
// that carries CompetitorShooting. The first test walks this path for each catalogue type and
// compares the cannon's ids with the type. The second uses type 0 alone, with no player's tank in
// the scene, and goes on to trigger a skill.
TEST(CompetitorTemplates, EachTypeHasItsPartsWhereTheComponentsFindThem) {
    aitest::CleanState state;
    Engine engine;
    for (int type = 0; type < TankCatalog::kTypes; ++type) {
        GameObject* tank = engine.instantiate(TankCatalog::competitorTank(type));
        SCOPED_TRACE("type " + std::to_string(type));
        EXPECT_NE(tank->tag(), "Player");
        EXPECT_NE(tank->getComponent<Rigidbody>(), nullptr);
        EXPECT_NE(tank->getComponent<NavMeshAgent>(), nullptr);
        EXPECT_NE(tank->getComponent<CompetitorMovement>(), nullptr);
        CompetitorHealth* health = tank->getComponent<CompetitorHealth>();
        // ASSERT rather than EXPECT, because the next lines dereference the pointer. A failure
        // here ends the whole test, so later types are not looked at, while a failed EXPECT lets
        // the loop go on.
        ASSERT_NE(health, nullptr);
        EXPECT_TRUE(health->m_Slider && health->m_FillImage && health->m_ExplosionPrefab && health->prefabFloatingText);
        EXPECT_EQ(health->materialTank.size(), 10u);

        // Child indexes count from zero, so this takes the first child's second child. Putting
        // another child before the hull or the turret in the template shifts the lookup.
        Transform* turret = tank->transform().child(0)->child(1);
        ASSERT_NE(turret, nullptr);
        CompetitorShooting* cannon = turret->gameObject().getComponent<CompetitorShooting>();
        ASSERT_NE(cannon, nullptr) << "the cannon sits on the hull's second child";
        EXPECT_EQ(cannon->idTank, type);
        EXPECT_EQ(cannon->pickBullet, type);
        EXPECT_EQ(cannon->itTank.get(), &tank->transform());
        ASSERT_TRUE(cannon->m_FireTransformShell);
        // The number of muzzles follows the type: the fire transform needs as many children as
        // PlayerTankTemplate gives for the same index.
        EXPECT_EQ(cannon->m_FireTransformShell->childCount(), PlayerTankTemplate::muzzleCount(type));

        Transform* audios = tank->transform().find("Audios");
        ASSERT_NE(audios, nullptr);
        for (const char* sound : {"BulletNormal", "Bullet3Timesx3", "BulletLaser"})
            EXPECT_NE(audios->find(sound), nullptr) << sound;
        engine.destroy(tank);
        engine.frame(aitest::kFrame);
    }
}

// With no player's tank in the scene (the menu's demo battle) a competitor still has every
// template its skill can make, and its skill shot leaves.
TEST(CompetitorTemplates, EachCompetitorCarriesItsOwnSkillTemplates) {
    aitest::CleanState state;
    Engine engine;
    GameObject* tank = engine.instantiate(TankCatalog::competitorTank(0));
    CompetitorShooting* cannon = tank->transform().child(0)->child(1)->gameObject().getComponent<CompetitorShooting>();
    ASSERT_NE(cannon, nullptr);
    const CompetitorSkillKit& k = cannon->skillTemplates;
    // The list holds addresses, so the loop tests the kit's own members. A template added to the
    // kit is covered only once it is added here.
    for (const Prefab* p : {&k.prefabBrokenTerrainBullet, &k.prefabParallelBullet, &k.prefab3x9Bullet,
                            &k.prefabHighRangeBullet, &k.prefabBombChasing, &k.prefabTeleBullet,
                            &k.prefabEffStartTele, &k.prefabBounceBomb, &k.prefabPlane, &k.prefabFireCracker,
                            &k.prefabBombSmall, &k.prefabPushBullet, &k.prefabBloodBullet, &k.prefabLightBullet,
                            &k.prefabFxSkLightBullet, &k.prefabLatencies, &k.prefabShield1, &k.prefabShield2,
                            &k.prefabBustSpeed, &k.prefabBustSpeedTrail, &k.prefabZoomInTank, &k.prefabZoomOutTank})
        EXPECT_TRUE(*p);
    engine.frame(aitest::kFrame);
    // The call comes after one engine frame, and its effect is read straight away, without another
    // frame in between.
    cannon->SwitchCompetitorSkill(0, 0);
    EXPECT_TRUE(cannon->shield) << "the one-hit shield stands without any player's skill slots";
}

} // namespace
} // namespace ta
