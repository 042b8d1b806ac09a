/*
 * Changes the stored coin and card balances and resets the state shared between scenes. Both save
 * calls go through changeBalance, which leaves the counting and the storing to Balances.
 * restoreInitialValues touches only the fields in memory, so the stored balances survive it.
 */
#include "state/GeneralScript.h"

#include "platform/Preferences.h"
#include "state/Balances.h"

namespace ta {

// checkCal picks the direction: true adds the money, false takes it away.
void GeneralScript::SaveMoney(float money, bool checkCal) { changeBalance(kMoneyKey, money, checkCal); }

void GeneralScript::SaveCard(float card, bool checkCal) { changeBalance(kCardKey, card, checkCal); }

// Whole units, exactly (Balances); a purchase that must not go below 0 asks Balances::spend.
void GeneralScript::changeBalance(const char* key, float amount, bool add) {
    // Rounding comes before the sign, so 2.5 counts as 3 units both as a credit and as a debit.
    const std::int64_t units = Balances::unitsOf(amount);
    // A debit larger than the balance empties it without a report: taking 50 from 30 leaves 0.
    Balances::add(Preferences::current(), key, add ? units : -units);
}

// Keep in step with the initialisers in the header (a test compares every field with them).
void GeneralScript::restoreInitialValues() {
    modePlayer = 0;
    onOffMusic = true;
    onOffSound = true;
    bloodTanker = 0;
    launchForceTanker = 0;
    damageTanker = 0;
    cAttackP1 = cAttackP2 = cAttackP3 = false;
    numSelectMaps = 0;
    coinR = 0;

    pointKills = 0;
    pointAssits = 0;
    timesUseSkills = 0;
    completeInTime = 0;
    killInARow = 0;
    pointStarLevels = 0;
    competitorSkillUses = 0;

    conditionAI = 0;
    conditionMSeconds = 0;
    conditionMTimes = 0;
    conditionMKIAR = 0;
    conditionMHealth = 0;
    moneyPerLevel = 0;
    numAppearFirstTime = 0;

    isCptSkill = false;

    chooseMaps = 0;
    chooseTanks = 0;
    chooseBullets = 0;
    // These start at -1 because 0 is already the id of a skill record.
    chooseSkill1 = chooseSkill2 = chooseSkill3 = -1;
    totalTankMode2 = 0;
    totalBossMode2 = 0;
    numSelectedLevel = -1;
    checkNextLevel = 0;

    // The skill flags are listed only there, so a new one has to be added to that method to be
    // reset here too.
    clearSkillEffects();
    expEffBounceShell.reset();
    newPotionTankCpt = glm::vec3(0.0f);
}

// Switches off the skill flags alone; isCptSkill and the chosen skills keep their values.
void GeneralScript::clearSkillEffects() {
    isSkill = false;
    shield1 = shield2 = false;
    doubleSpeed = false;
    latencies = false;
    zoomTank = false;
    brokenStone = false;
    parallelBullet = false;
    bullet3x9 = false;
    hightRangeBullet = false;
    twoChasingBullet = false;
    teleportBullet = false;
    bulletRain = false;
    bounceBullet = false;
    bomberPlane = false;
    fireCracker = false;
    bombSmall = false;
    pushBullet = false;
    bloodBullet = false;
    lightBullet = false;
    invisibleTank = false;
}

} // namespace ta
