// Competitors in the real deathmatch scene: warped onto the arena's navigation mesh at their
// spawn points, then roaming and trading shots without the player doing anything.
#include <gtest/gtest.h>

#include "CompetitorKit.h"
#include "ai/CompetitorMovement.h"
#include "battle/GameManager.h"
#include "content/GameContent.h"
#include "platform/Preferences.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/TankHealth.h"

namespace ta {
namespace {

TEST(CompetitorBattle, CompetitorsStartOnTheMeshThenRoamAndTradeShots) {
    aitest::CleanState state;
    Preferences prefs;
    // The current preferences point at this local object, so it must outlive the engine, whose
    // inner block ends first, and the pointer is cleared before the test returns.
    Preferences::setCurrent(&prefs);
    {
        Engine engine;
        GameContent::registerAll(engine);
        ASSERT_TRUE(engine.scenes().loadNow("MainGame"));
        GameManager& gm = *GameManager::Instance();
        engine.frame(aitest::kFrame);
        GeneralScript::chooseSkill1 = gm.listSkillAccept.at(0);
        GeneralScript::chooseSkill2 = gm.listSkillAccept.at(1);
        GeneralScript::chooseSkill3 = gm.listSkillAccept.at(2);
        engine.frame(aitest::kFrame);

        // Competitors can be destroyed during the run. A Ref then tests as null, where a plain
        // pointer would dangle.
        std::vector<Ref<Transform>> tanks;
        std::vector<glm::vec3> spawns;
        for (Transform* t : gm.competitorNT->transform().children()) {
            NavMeshAgent* agent = t->gameObject().getComponent<NavMeshAgent>();
            ASSERT_NE(agent, nullptr);
            EXPECT_TRUE(agent->isOnNavMesh());
            // Only x and z are compared, so a height difference between agent and tank does not
            // count.
            EXPECT_LT(glm::distance(glm::vec2(agent->nextPosition().x, agent->nextPosition().z),
                                    glm::vec2(t->position().x, t->position().z)),
                      0.5f)
                << "warped to its spawn point";
            tanks.emplace_back(t);
            spawns.push_back(t->position());
        }
        ASSERT_EQ(tanks.size(), 3u);

        // The player's tank stands still; the competitors do the rest.
        int livesLost = 0;
        // Counts tanks hurt or destroyed, not health lost: each adds at most 1, so three
        // competitors and the player give 4 at most.
        engine.runFor(8.0);
        for (size_t i = 0; i < tanks.size(); ++i) {
            if (!tanks[i]) {
                ++livesLost;
                continue;
            }
            // Straight-line distance from the spawn point at the end of the run, not the length of
            // the path driven.
            EXPECT_GT(glm::distance(tanks[i]->position(), spawns[i]), 3.0f) << "competitor " << i << " roamed";
            const CompetitorHealth* h = tanks[i]->gameObject().getComponent<CompetitorHealth>();
            if (h->m_CurrentHealth < h->m_StartingHealth) ++livesLost;
        }
        const TankHealth* player = gm.tankPlayerNT->transform().child(0)->gameObject().getComponent<TankHealth>();
        if (player->m_CurrentHealth < player->m_StartingHealth) ++livesLost;
        EXPECT_GT(livesLost, 0) << "somebody got hit";
        // The hits counted above came without a player shot, so neither kills nor assists may have
        // been credited.
        EXPECT_EQ(GeneralScript::pointKills, 0) << "no player shots, no credit";
        EXPECT_EQ(GeneralScript::pointAssits, 0);
    }
    Preferences::setCurrent(nullptr);
}

} // namespace
} // namespace ta
