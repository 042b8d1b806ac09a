// Shield absorption on both sides: which calls a hit turns into, and which shield it uses up.
#include "projectiles/ShieldRules.h"

#include <vector>

#include "ShellArena.h"
#include "projectiles/ShellExplosion.h"

namespace ta::shelltest {
namespace {

// Only the first count entries of the array hold calls. An empty result means no call was made at
// all, which the tests keep apart from {0}, a call that deals nothing.
std::vector<int> amounts(const HitCalls& calls) { return {calls.amounts.begin(), calls.amounts.begin() + calls.count}; }

class ShieldRulesTest : public ShellArena {};

struct PlayerShieldCase {
    const char* name;
    bool shield1, shield2;
    std::vector<int> calls;
    bool shield1After, shield2After;
};

TEST_F(ShieldRulesTest, PlayerHitTurnsIntoZeroCallsUnderEitherShield) {
    // Each shield that is up answers with a zero call of its own, so both together give {0, 0}.
    // The one-hit flag is cleared by the hit even then; the timed flag stays.
    const PlayerShieldCase cases[] = {
        {"no shield", false, false, {20}, false, false},
        {"both shields", true, true, {0, 0}, false, true},
        {"timed shield only", false, true, {0}, false, true},
        {"one-hit shield only", true, false, {0}, false, false},
    };
    TankHealth* tank = player();
    settle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One tank serves all cases, so its health is put back before each hit and lost() counts
        // that hit alone.
        tank->m_CurrentHealth = kPlentyOfHealth;
        GeneralScript::shield1 = c.shield1;
        GeneralScript::shield2 = c.shield2;
        const HitCalls calls = ShieldRules::hit(*tank, 20, nullptr);
        EXPECT_EQ(amounts(calls), c.calls);
        EXPECT_EQ(lost(*tank), calls.dealt());
        EXPECT_EQ(GeneralScript::shield1, c.shield1After);
        EXPECT_EQ(GeneralScript::shield2, c.shield2After);
    }
}

// A one-hit shield takes exactly one of two hits in a row; the timed one takes both.
TEST_F(ShieldRulesTest, OneHitShieldIsGoneAfterItsHit) {
    TankHealth* tank = player();
    settle();
    GeneralScript::shield1 = true;
    EXPECT_EQ(ShieldRules::hit(*tank, 20, nullptr).dealt(), 0);
    // The first hit cleared shield1, so this one deals its 20. The two under shield2 deal 0, which
    // leaves 20 as the total.
    EXPECT_EQ(ShieldRules::hit(*tank, 20, nullptr).dealt(), 20);
    GeneralScript::shield2 = true;
    EXPECT_EQ(ShieldRules::hit(*tank, 20, nullptr).dealt(), 0);
    EXPECT_EQ(ShieldRules::hit(*tank, 20, nullptr).dealt(), 0);
    EXPECT_EQ(lost(*tank), 20);
}

TEST_F(ShieldRulesTest, UsedUpOneHitShieldRemovesThePlayersShieldObject) {
    TankHealth* tank = player();
    GameObject* slots = engine.createObject("Skills");
    // player() adds no PlayerSkills, so the other tests clear the flag with no shield object to
    // remove; here the component holds one for each shield.
    PlayerSkills* skills = slots->addComponent<PlayerSkills>();
    settle();
    GeneralScript::shield1 = true;
    GameObject* shieldObject = engine.createObject("Shield1(Clone)");
    skills->shield = shieldObject;
    Ref<GameObject> watch = shieldObject;
    Ref<GameObject> timed = engine.createObject("Shield2(Clone)");
    skills->shield2 = timed.get();
    ShieldRules::hit(*tank, 20, nullptr);
    engine.frame(kFrame);
    EXPECT_FALSE(watch) << "the used-up shield object stays";
    EXPECT_TRUE(timed) << "the timed shield's object is its own skill's to remove";
    // With the object gone, the next one-hit shield clears its flag all the same.
    GeneralScript::shield1 = true;
    ShieldRules::hit(*tank, 20, nullptr);
    EXPECT_FALSE(GeneralScript::shield1);
}

struct CompetitorShieldCase {
    const char* name;
    bool oneHit, timed;
    std::vector<int> calls;
    bool oneHitRemoved;
};

TEST_F(ShieldRulesTest, CompetitorHitTurnsIntoZeroCallsUnderEitherShield) {
    const CompetitorShieldCase cases[] = {
        {"no shield", false, false, {50}, false},
        {"both shields", true, true, {0, 0}, true},
        {"timed shield only", false, true, {0}, false},
        {"one-hit shield only", true, false, {0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompetitorHealth* tank = competitor({0, 0.5f, 0});
        // A competitor's shields are objects held by its cannon, not flags as for the player, so
        // the Refs show which of them the hit removes. They are null where the case gives none.
        Ref<GameObject> oneHit = c.oneHit ? giveShield(*tank, false) : nullptr;
        Ref<GameObject> timed = c.timed ? giveShield(*tank, true) : nullptr;
        GameObject* shellObject = engine.createObject("Shell");
        settle();
        const HitCalls calls = ShieldRules::hit(*tank, 50, &shellObject->transform());
        engine.frame(kFrame);
        EXPECT_EQ(amounts(calls), c.calls);
        EXPECT_EQ(lost(*tank), calls.dealt());
        // A Ref is false both when the shield was removed and when it was never given, so c.oneHit
        // is needed to tell the two apart.
        EXPECT_EQ(c.oneHit && !oneHit, c.oneHitRemoved);
        EXPECT_EQ(static_cast<bool>(timed), c.timed) << "the timed shield ends only by its own timer";
        engine.destroy(&tank->gameObject());
        engine.destroy(shellObject);
        engine.frame(kFrame);
    }
}

// The one-hit shield takes the first blast and is gone by the next frame; the second blast then
// hurts, unless the timed shield is up.
TEST_F(ShieldRulesTest, CompetitorShieldUsedUpThenTheNextBlastHurts) {
    for (bool timedToo : {false, true}) {
        SCOPED_TRACE(timedToo ? "timed shield up as well" : "one-hit shield alone");
        CompetitorHealth* tank = competitor({0, 0.5f, 0});
        Ref<GameObject> oneHit = giveShield(*tank, false);
        if (timedToo) giveShield(*tank, true);
        std::vector<int> lostAfter;
        for (int blast = 0; blast < 2; ++blast) {
            // The tank stays for both blasts while each blast gets a new shell, as a shell
            // explodes once. Alone, the one-hit shield gives losses of 0 then 50; with the timed
            // one as well, 0 then 0.
            auto* s = shell<ShellExplosion>({0, 0.5f, 1.6f});
            settle();
            tank->m_CurrentHealth = kPlentyOfHealth;
            s->onTriggerEnter(colliderOf(*tank));
            lostAfter.push_back(lost(*tank));
            engine.frame(kFrame);
            EXPECT_FALSE(oneHit);
        }
        EXPECT_EQ(lostAfter, (std::vector<int>{0, timedToo ? 0 : 50}));
        engine.destroy(&tank->gameObject());
        engine.frame(kFrame);
    }
}

// The zero calls still name the shell, so a player's shot on a shield earns the assist.
TEST_F(ShieldRulesTest, AbsorbedPlayerShotStillCountsTheAssist) {
    CompetitorHealth* tank = competitor({0, 0.5f, 0});
    // With the timed shield alone the hit becomes a single zero call, so the assist count goes up
    // by one.
    giveShield(*tank, true);
    GameObject* shellObject = engine.createObject("Shell");
    shellObject->setTag("ShellPlayer");
    settle();
    ShieldRules::hit(*tank, 50, &shellObject->transform());
    EXPECT_EQ(lost(*tank), 0);
    EXPECT_EQ(GeneralScript::pointAssits, 1);
}

// A beam deals one call in its life, but a one-hit shield it touches later is still used up.
TEST_F(ShieldRulesTest, BeamHitsOnceAndStillUsesUpALaterOneHitShield) {
    TankHealth* tank = player();
    settle();
    // checkFire belongs to the caller and is the beam's memory: the first call that hits sets it,
    // and later calls with the same flag deal nothing.
    bool checkFire = false;
    EXPECT_EQ(amounts(ShieldRules::beamHit(*tank, 30, nullptr, checkFire)), std::vector<int>{30});
    EXPECT_TRUE(amounts(ShieldRules::beamHit(*tank, 30, nullptr, checkFire)).empty());
    GeneralScript::shield1 = true;
    GeneralScript::shield2 = true;
    EXPECT_TRUE(amounts(ShieldRules::beamHit(*tank, 30, nullptr, checkFire)).empty());
    EXPECT_FALSE(GeneralScript::shield1);
    EXPECT_TRUE(GeneralScript::shield2);
    EXPECT_EQ(lost(*tank), 30);

    CompetitorHealth* other = competitor({5, 0.5f, 0});
    // settle() tops up every tank, the player's too, so the 30 lost above had to be checked before
    // this point.
    settle();
    bool otherFire = false;
    Ref<GameObject> oneHit = giveShield(*other, false);
    EXPECT_EQ(amounts(ShieldRules::beamHit(*other, 30, nullptr, otherFire)), std::vector<int>{0});
    engine.frame(kFrame);
    EXPECT_FALSE(oneHit);
    // The zero call counted as the beam's one hit. With the shield gone the beam still deals
    // nothing more, so the tank comes through unhurt.
    EXPECT_TRUE(amounts(ShieldRules::beamHit(*other, 30, nullptr, otherFire)).empty());
    EXPECT_EQ(lost(*other), 0);
}

// What a beam touches decides whether it hurts: the player's tank and the competitors of the
// deathmatch and of a campaign level, never the menu battle's, template-tagged ones or a stone.
TEST_F(ShieldRulesTest, ABeamHurtsOnlyThePlayerAndTheRunningBattlesCompetitors) {
    struct BeamCase {
        const char* tag;
        bool hurt;
    };
    // The mode stays at deathmatch for all rows, yet CompetitorMode2 is hurt as well: the tag
    // decides, not the mode that is set.
    const BeamCase cases[] = {
        {"CompetitorMode1", true}, {"CompetitorMode2", true}, {"CompetitorMode0", false},
        {"Competitor1", false},    {"Untagged", false},
    };
    for (const BeamCase& c : cases) {
        SCOPED_TRACE(c.tag);
        CompetitorHealth* tank = competitor({0, 0.5f, 0}, c.tag);
        settle();
        bool checkFire = false;
        const HitCalls calls = ShieldRules::beamHitObject(tank->gameObject(), 30, nullptr, checkFire);
        EXPECT_EQ(amounts(calls), c.hurt ? std::vector<int>{30} : std::vector<int>{});
        // Touching something the beam can't hurt must leave the flag unset, or the beam's one hit
        // would be lost on it.
        EXPECT_EQ(checkFire, c.hurt);
        EXPECT_EQ(lost(*tank), c.hurt ? 30 : 0);
        engine.destroy(&tank->gameObject());
        engine.frame(kFrame);
    }
    TankHealth* own = player();
    HealthStones* rock = stone({8, 0.5f, 0});
    settle();
    // One flag serves both touches: the stone comes first and must not spend the hit, or the
    // player would get no call instead of 30.
    bool checkFire = false;
    EXPECT_EQ(amounts(ShieldRules::beamHitObject(rock->gameObject(), 30, nullptr, checkFire)), std::vector<int>{});
    EXPECT_EQ(rock->m_CurrentHealth, rock->m_StartingHealth);
    EXPECT_EQ(amounts(ShieldRules::beamHitObject(own->gameObject(), 30, nullptr, checkFire)), std::vector<int>{30});
    EXPECT_EQ(lost(*own), 30);
}

} // namespace
} // namespace ta::shelltest
