// Every round ends: a player's tank that stands still anywhere on any arena is found and killed
// by the competitors. Rounds 2 to 5 are played on the arena under test (round 1 is always the
// first arena's); each must end within a minute of its start.
#include "BattleSceneFixture.h"

#include <string>

#include "ai/CompetitorHealth.h"
#include "battle/GameManager.h"
#include "content/ArenaCatalog.h"

namespace ta::testing {
namespace {

constexpr double kRoundLimit = 60.0;  // simulated seconds from a round's start
// Slow builds play a few seeds per arena; the long sweep over many seeds runs on the Release game
// through `sim` (idle-player-sweep.sh, the IdlePlayerSweep tests).
#if defined(TANKARENA_SANITIZED) || !defined(NDEBUG)
constexpr std::uint64_t kSeeds = 5;
#else
constexpr std::uint64_t kSeeds = 20;
#endif

class IdlePlayer : public BattleSceneFixture, public ::testing::WithParamInterface<int> {};

// The competitors still in the round: their tank types and how far they are from the player.
std::string survivors(GameManager& gm) {
    std::string out;
    const Transform* player = gm.tankPlayerNT->transform().child(0);
    for (Transform* c : gm.competitorNT->transform().children()) {
        const auto* health = c->gameObject().getComponent<CompetitorHealth>();
        out += "type " + std::to_string(health ? health->idTank : -1) + " at " +
               std::to_string(player ? glm::distance(player->position(), c->position()) : 0.0f) + "; ";
    }
    return out;
}

TEST_P(IdlePlayer, EveryRoundEndsWithinAMinute) {
    const int arena = GetParam();
    int lost = 0, won = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        freshEngine(seed);
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
        GameManager& gm = *GameManager::Instance();
        gm.prefabMaps = {ArenaCatalog::arena(arena)};
        frames(1);
        GeneralScript::chooseSkill1 = gm.listSkillAccept.at(0);
        GeneralScript::chooseSkill2 = gm.listSkillAccept.at(1);
        GeneralScript::chooseSkill3 = gm.listSkillAccept.at(2);
        // The player's tank is never driven and never fires.
        double lastStart = gm.roundPlayStarted;
        int startedRound = 0;
        while (!gm.resultShown) {
            frames(1);
            if (gm.roundPlayStarted != lastStart) {
                lastStart = gm.roundPlayStarted;
                startedRound = gm.m_RoundNumber;
            }
            const bool playing = startedRound == gm.m_RoundNumber &&
                                 static_cast<int>(gm.roundResults.size()) < gm.m_RoundNumber;
            if (playing && engine->time().time - gm.roundPlayStarted > kRoundLimit) {
                ADD_FAILURE() << "seed " << seed << " round " << gm.m_RoundNumber << " on " << gm.mapGame->name()
                              << " has gone on for a minute; left: " << survivors(gm);
                break;
            }
        }
        for (size_t r = arena == 0 ? 0 : 1; r < gm.roundResults.size(); ++r) (gm.roundResults[r].won ? won : lost)++;
    }
    // The rounds a standing player wins are those in which the competitors wiped each other out.
    RecordProperty("rounds_lost", lost);
    RecordProperty("rounds_won", won);
    EXPECT_GT(lost, won);
}

std::string arenaName(const ::testing::TestParamInfo<int>& info) { return ArenaCatalog::theme(info.param).name; }

INSTANTIATE_TEST_SUITE_P(EveryArena, IdlePlayer, ::testing::Range(0, ArenaCatalog::kArenas), arenaName);

} // namespace
} // namespace ta::testing
