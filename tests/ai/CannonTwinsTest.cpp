// The player's cannon and a competitor's fire alike: for every bullet type one shot of each
// makes the same shells from the same muzzles at the same speeds, with the same sound. Only the
// marks differ (the player's shells are tagged "ShellPlayer") and the homing shell's speed.
#include <algorithm>

#include "../player/PlayerArena.h"
#include "ai/CompetitorShooting.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/ExplosiveBullet.h"
#include "projectiles/FxBullet3.h"
#include "state/Tags.h"

namespace ta::testing {
namespace {

// What one shot added, in a form that lets two cannons be compared. Each list is sorted by its own
// values, so the order in which the shells were made does not matter, and entry i of speeds,
// scales and offsets may come from different shells.
struct Shot {
    int shells = 0;
    std::vector<float> speeds;   // sorted
    std::vector<float> scales;   // sorted, x axis
    std::vector<glm::vec3> offsets;  // from the tank, sorted by x
    bool beam = false;
    int soundPlays = 0;
};

// Measures a shot as the difference between the scene before and after a callback, because the two
// cannons are fired through differently named methods.
struct CannonTwins : PlayerArena {
    // What one shot added: the shells under the effects container, the beam on the fire points.
    Shot shotOf(const std::function<void()>& fire, Transform& tank, Transform& firePoints, const std::string& sound) {
        // Shells of an earlier shot may still be in the container when the second cannon fires;
        // only pointers absent from this list count as new.
        const std::vector<GameObject*> before = shells();
        const int beamsBefore = firePoints.childCount();
        // Both cannons are measured with the same sound name, so without clearing, the second
        // count would include the first shot's play.
        audioLog().clearLog();
        fire();
        Shot shot;
        for (GameObject* s : shells()) {
            if (std::find(before.begin(), before.end(), s) != before.end()) continue;
            ++shot.shells;
            shot.speeds.push_back(glm::length(s->getComponent<Rigidbody>()->velocity()));
            shot.scales.push_back(s->transform().localScale().x);
            // Taken relative to the tank, so that where each tank stands drops out of the
            // comparison.
            shot.offsets.push_back(s->transform().position() - tank.position());
        }
        // The beam is not found among the shells: it shows only as an additional child of the fire
        // points.
        shot.beam = firePoints.childCount() > beamsBefore;
        shot.soundPlays = audioLog().playCount(sound);
        std::sort(shot.speeds.begin(), shot.speeds.end());
        std::sort(shot.scales.begin(), shot.scales.end());
        std::sort(shot.offsets.begin(), shot.offsets.end(), [](auto& a, auto& b) { return a.x < b.x; });
        return shot;
    }
    static void expectSame(const Shot& player, const Shot& competitor) {
        EXPECT_EQ(player.shells, competitor.shells);
        EXPECT_EQ(player.beam, competitor.beam);
        // Each count is held to 1 rather than to the other, since two silent cannons would also be
        // equal.
        EXPECT_EQ(player.soundPlays, 1);
        EXPECT_EQ(competitor.soundPlays, 1);
        // The loop indexes both shots by the player's count, so a difference must end the check
        // here. Scales and offsets are filled together with speeds and need no size check of their
        // own. The assertion leaves only this function; the calling test goes on.
        ASSERT_EQ(player.speeds.size(), competitor.speeds.size());
        for (size_t i = 0; i < player.speeds.size(); ++i) {
            EXPECT_NEAR(player.speeds[i], competitor.speeds[i], 1e-4f);
            EXPECT_FLOAT_EQ(player.scales[i], competitor.scales[i]);
            EXPECT_LT(glm::distance(player.offsets[i], competitor.offsets[i]), 1e-3f);
        }
    }
};

TEST_F(CannonTwins, EveryBulletTypeFiresTheSameShellsFromEitherCannon) {
    for (int type = 0; type < TankShooting::kBulletTypes; ++type) {
        SCOPED_TRACE("bullet type " + std::to_string(type));
        // Each type gets a fresh arena, so shells and shot counters of the type before cannot
        // enter its comparison.
        restart();
        GameObject* mine = player(type);
        GameObject* theirs = engine->instantiate(TankCatalog::competitorTank(type), {0, 0, 0}, glm::quat(1, 0, 0, 0),
                                                 &gm->competitorNT->transform());
        theirs->setTag(Tags::kCompetitorMode1);
        frames(1);
        TankShooting& playerCannon = cannon();
        CompetitorShooting& competitorCannon = *theirs->getComponentInChildren<CompetitorShooting>();
        // The turrets face the same way, so that the muzzles coincide.
        playerCannon.transform().setRotation(competitorCannon.transform().rotation());
        frames(1);
        const std::string sound = kCannonSounds[type];
        // No frame is run between or inside the two measurements, so speeds and offsets are those
        // at launch, before any movement.
        const Shot fromPlayer = shotOf([&] { playerCannon.SwitchBullet(type); }, mine->transform(),
                                       *playerCannon.m_FireTransformShell, sound);
        const Shot fromCompetitor = shotOf([&] { competitorCannon.SwitchCompetitorFire(type); }, theirs->transform(),
                                           *competitorCannon.m_FireTransformShell, sound);
        expectSame(fromPlayer, fromCompetitor);
        EXPECT_EQ(playerCannon.timeShoot, competitorCannon.timeShoot) << "the volley beat counts alike";
    }
}

// Uses bullet type 8, whose shell each cannon keeps in shellCase9, so the two shells can be
// examined directly instead of being searched for in the container.
TEST_F(CannonTwins, OnlyThePlayersShotsCarryItsTagAndItsHomingShellIsFaster) {
    GameObject* mine = player(8);
    GameObject* theirs = engine->instantiate(TankCatalog::competitorTank(8), {6, 0, 0}, glm::quat(1, 0, 0, 0),
                                             &gm->competitorNT->transform());
    frames(1);
    CompetitorShooting& competitorCannon = *theirs->getComponentInChildren<CompetitorShooting>();
    cannon().SwitchBullet(8);
    competitorCannon.SwitchCompetitorFire(8);
    GameObject* ours = cannon().shellCase9.get();
    GameObject* other = competitorCannon.shellCase9.get();
    // Everything below dereferences both shells, so a cannon that made none must end the test
    // here.
    ASSERT_TRUE(ours && other);
    EXPECT_TRUE(ours->compareTag(Tags::kShellPlayer));
    EXPECT_FALSE(other->compareTag(Tags::kShellPlayer));
    EXPECT_TRUE(ours->getComponent<ExplosiveBullet>()->isPlayer);
    EXPECT_FALSE(other->getComponent<ExplosiveBullet>()->isPlayer);
    EXPECT_EQ(other->getComponent<ExplosiveBullet>()->idTank, 8);
    frames(2);  // still within the straight first units
    // The length of the velocity is compared, so the direction in which each shell is heading
    // plays no part.
    const float ourSpeed = glm::length(ours->getComponent<Rigidbody>()->velocity());
    const float otherSpeed = glm::length(other->getComponent<Rigidbody>()->velocity());
    // Each shell is held against its own cannon's speedBullet: the player's multiplied by
    // kHomingFactor, the competitor's unscaled.
    EXPECT_NEAR(ourSpeed, cannon().speedBullet * TankShooting::kHomingFactor, 1e-3f);
    EXPECT_NEAR(otherSpeed, competitorCannon.speedBullet, 1e-3f);
    (void)mine;
}

} // namespace
} // namespace ta::testing
