// The hazards inside the battles: nothing is made while the skill choice or the result shows, and
// in a campaign level a hazard kill is the player's, counted for the kills in a row.
#include "../battle/BattleSceneFixture.h"

#include "ai/CompetitorHealth.h"
#include "battle/GameManager.h"
#include "battle/GameManagerLevels.h"
#include "content/ArenaCatalog.h"
#include "content/CampaignScene.h"
#include "content/HazardTemplates.h"
#include "content/LevelTable.h"
#include "maps/HazardTally.h"
#include "maps/Meteorites.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/TankHealth.h"

namespace ta::testing {
namespace {

// The hazard tally and the arena pin are static state that outlives one engine, so each test
// starts from a fresh tally and leaves the pin at -1. Without that, a later battle would load the
// arena the last test had pinned.
struct HazardBattle : BattleSceneFixture {
    void SetUp() override { HazardTally::reset(); }
    void TearDown() override {
        ArenaCatalog::pinArena(-1);
        BattleSceneFixture::TearDown();
    }
    // Takes the first three skills on offer, which ends the choice without waiting for its time to
    // run out. It is a template so that it fits a controller of either kind that has a
    // listSkillAccept; at() throws if fewer than three are offered.
    template <class Controller>
    void chooseSkills(Controller& gm) {
        GeneralScript::chooseSkill1 = gm.listSkillAccept.at(0);
        GeneralScript::chooseSkill2 = gm.listSkillAccept.at(1);
        GeneralScript::chooseSkill3 = gm.listSkillAccept.at(2);
    }
};

TEST_F(HazardBattle, NothingIsMadeWhileTheSkillChoiceOrTheResultShows) {
    // Laser towers and meteorites, stones and planes: each makes objects at once or within 4 s.
    for (int kind : {0, 1, 3}) {
        SCOPED_TRACE(ArenaCatalog::theme(kind).name);
        freshEngine(1);
        // The pin comes before the scene load, so that the battle is built with this kind of
        // arena.
        ArenaCatalog::pinArena(kind);
        HazardTally::reset();
        ASSERT_TRUE(engine->scenes().loadNow("MainGame"));
        GameManager& gm = *GameManager::Instance();
        frames(1);
        int choosing = 0;
        // Counts the frames of the choice, with 30 s as the limit so that a panel that stays open
        // cannot hang the test.
        for (; gm.chooseSkills->activeSelf() && choosing < 60 * 30; ++choosing) {
            ASSERT_EQ(HazardTally::objectsMade(), 0) << "during the skill choice, frame " << choosing;
            frames(1);
        }
        // The hazards act within 4 s, which is 240 frames. A shorter choice would leave the zero
        // counts above proving nothing.
        EXPECT_GT(choosing, 60 * 4) << "the choice ran its time";
        ASSERT_GE(framesUntil([&] { return HazardTally::objectsMade() > 0; }, 60 * 10), 0) << "made once play begins";
        frames(60 * 5);
        gm.ShowResultGame();
        frames(1);
        // The count is read one frame after the result opens, then compared 10 s later, longer
        // than the slowest of these hazards needs to act again.
        const int made = HazardTally::objectsMade();
        frames(60 * 10);
        EXPECT_EQ(HazardTally::objectsMade(), made) << "during the result";
    }
}

TEST_F(HazardBattle, ACampaignHazardKillIsThePlayersAndCountsForKillsInARow) {
    struct Case {
        const char* tag;
        int kills;
    };
    for (const Case c : {Case{"ShellPlayer", 1}, Case{"Untagged", 0}}) {
        SCOPED_TRACE(c.tag);
        freshEngine(1);
        HazardTally::reset();
        // For level 64 the formula gives 37, more than the single point of health the victim is
        // left with below, so one hit that counts is a kill.
        LevelTable::selectLevel(64);  // the laser arena's group: a meteorite deals 8 x 64 - 475
        ASSERT_TRUE(engine->scenes().loadNow(CampaignScene::kName));
        GameManagerLevels& gm = *GameManagerLevels::Instance();
        frames(1);
        chooseSkills(gm);
        ASSERT_GE(framesUntil([&] { return gm.roundPlaying && gm.competitorNT->transform().childCount() > 0; }), 0);
        // Enough health that the player cannot die in these frames and end the round under the
        // test.
        gm.tankPlayerNT->transform().child(0)->gameObject().getComponent<TankHealth>()->m_CurrentHealth = 1'000'000;
        GameObject& victim = gm.competitorNT->transform().child(0)->gameObject();
        const int killsBefore = GeneralScript::pointKills;
        const glm::vec3 above = victim.transform().position() + glm::vec3(0, 3, 0);
        GameObject* meteorite = engine->instantiate(HazardTemplates::meteorite(), above, glm::quat(1, 0, 0, 0));
        meteorite->setTag(c.tag);
        // Without gravity the meteorite stays 3 units above the victim for the frame its start
        // needs, and the blast comes from the direct call below.
        meteorite->getComponent<Rigidbody>()->setUseGravity(false);
        frames(1);
        auto* m = meteorite->getComponent<Meteorites>();
        ASSERT_FALSE(m->exploded());
        victim.getComponent<CompetitorHealth>()->m_CurrentHealth = 1;  // after its start set it
        m->onTriggerEnter(*victim.getComponent<Collider>());
        frames(2);
        // The points may already be above zero, so only their growth is compared. The untagged
        // meteorite deals nothing to a competitor in a campaign, so that victim lives and all
        // three counts stay at 0.
        EXPECT_EQ(GeneralScript::pointKills - killsBefore, c.kills);
        EXPECT_EQ(GeneralScript::killInARow, c.kills);
        EXPECT_EQ(HazardTally::kills(), c.kills);
    }
}

} // namespace
} // namespace ta::testing
