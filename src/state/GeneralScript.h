// The shared game state: process-wide fields every scene and component reads and writes
// directly, and the two balance operations on the stored preferences.
#pragma once
#include <glm/glm.hpp>

#include "platform/Ref.h"
#include "state/BattleMode.h"

namespace ta {

class GameObject;

class GeneralScript {
public:
    GeneralScript() = delete;

    // Stored preference keys of the two balances.
    static constexpr const char* kMoneyKey = "money";
    static constexpr const char* kCardKey = "card";

    // Adds `money` to the stored coin balance when checkCal is true, subtracts it otherwise.
    static void SaveMoney(float money, bool checkCal);
    // The same for the card balance.
    static void SaveCard(float card, bool checkCal);

    // Puts every field back to its value at process start. The game never resets the state as a
    // group; tests do, so that one test's battle does not leak into the next.
    static void restoreInitialValues();
    // Lowers every skill effect flag and pending skill shot, so that nothing of one battle's
    // skills carries into the next. The battle controllers call it when they are created and when
    // the player leaves through the back button.
    static void clearSkillEffects();

    // Battle mode of the current scene: 0 menu demo battle, 1 deathmatch, 2 campaign level
    // (BattleMode). The rules that differ by battle read it; finding the battle's controller
    // does not (BattleSeam).
    inline static int modePlayer = 0;
    static bool isMode(BattleMode mode) { return modePlayer == static_cast<int>(mode); }
    static BattleMode mode() { return static_cast<BattleMode>(modePlayer); }
    static void setMode(BattleMode mode) { modePlayer = static_cast<int>(mode); }
    inline static bool onOffMusic = true;
    inline static bool onOffSound = true;
    // Start menu tank panel values.
    inline static int bloodTanker = 0;
    inline static int launchForceTanker = 0;
    inline static int damageTanker = 0;
    inline static bool cAttackP1 = false;
    inline static bool cAttackP2 = false;
    inline static bool cAttackP3 = false;
    inline static int numSelectMaps = 0;
    inline static int coinR = 0;

    // Counters of the running battle.
    inline static int pointKills = 0;
    inline static int pointAssits = 0;
    inline static int timesUseSkills = 0;
    inline static int completeInTime = 0;
    inline static int killInARow = 0;
    inline static int pointStarLevels = 0;
    // Skill uses by all the competitors of the running battle (the headless result reports it).
    inline static int competitorSkillUses = 0;

    // The selected campaign level's missions, roster and reward.
    inline static int conditionAI = 0;
    inline static int conditionMSeconds = 0;
    inline static int conditionMTimes = 0;
    inline static int conditionMKIAR = 0;
    inline static int conditionMHealth = 0;
    inline static int moneyPerLevel = 0;
    inline static int numAppearFirstTime = 0;

    inline static bool isSkill = false;
    inline static bool isCptSkill = false;

    // Choices carried from the start menu into the battle.
    inline static int chooseMaps = 0;
    inline static int chooseTanks = 0;
    inline static int chooseBullets = 0;
    // Skill ids 0..19 in the three slots; -1 = empty.
    inline static int chooseSkill1 = -1;
    inline static int chooseSkill2 = -1;
    inline static int chooseSkill3 = -1;
    inline static int totalTankMode2 = 0;
    inline static int totalBossMode2 = 0;
    // Campaign level 0..69; -1 = none selected yet.
    inline static int numSelectedLevel = -1;
    inline static int checkNextLevel = 0;

    // Effect flags raised by skill activations, lowered by their consumers.
    inline static bool shield1 = false;
    inline static bool shield2 = false;
    inline static bool doubleSpeed = false;
    inline static bool latencies = false;
    inline static bool zoomTank = false;
    inline static bool brokenStone = false;
    inline static bool parallelBullet = false;
    inline static bool bullet3x9 = false;
    inline static bool hightRangeBullet = false;
    inline static bool twoChasingBullet = false;
    inline static bool teleportBullet = false;
    inline static bool bulletRain = false;
    inline static bool bounceBullet = false;
    inline static Ref<GameObject> expEffBounceShell;
    inline static bool bomberPlane = false;
    inline static bool fireCracker = false;
    inline static bool bombSmall = false;
    inline static bool pushBullet = false;
    inline static bool bloodBullet = false;
    inline static bool lightBullet = false;
    inline static bool invisibleTank = false;
    inline static glm::vec3 newPotionTankCpt{0.0f};

private:
    static void changeBalance(const char* key, float amount, bool add);
};

} // namespace ta
