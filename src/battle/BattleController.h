// What the deathmatch and the campaign level controllers share on top of the arena (ArenaBattle):
// the skill choice phase, the fire button, the player's spawn and its marker, the tank switch, the
// round loop and the back control. Each controller derives from it and keeps its own round steps,
// spawning rules and result.
#pragma once
#include <string>
#include <vector>

#include "battle/ArenaBattle.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "state/gameInfor.h"

namespace ta {

class Text;
class Transform;

class BattleController : public ArenaBattle {
public:
    static constexpr float kSkillChoiceSeconds = 5.0f;
    static constexpr float kSpawnMarkerSeconds = 2.0f;
    static constexpr double kRoundStartSeconds = 1.0;
    static constexpr double kRoundEndSeconds = 2.0;

    // --- scene data (the arena's: ArenaBattle) ---
    gameInfor game;
    Ref<GameObject> mainGame, showResultGame, chooseSkills, btnShoot;
    int m_NumRoundsToWin = 1;  // each controller sets its own on creation
    Ref<Text> m_MessageText;

    // --- shared battle state ---
    int m_RoundNumber = 0;
    bool youWinOrLose = false;  // the result of the last finished round: true = the player won
    float timeStopTarget = 0;
    bool checkStopTarget = false;
    float timeRunGame = 0;
    bool checkAutoChooseSk = false;
    bool checkSoundOnOff = false;
    std::vector<int> listSkillAccept;

    // --- shared operations ---
    void ClickBackStartGame();
    virtual void StartGamePlay() = 0;
    // Starting, playing and ending a round, then the next round or the result.
    Sequence GameLoop();
    virtual Sequence RoundStarting() = 0;
    virtual Sequence RoundPlaying() = 0;
    virtual Sequence RoundEnding() = 0;
    virtual void ShowResultGame() = 0;
    std::string EndMessage() const;
    void AutoChooseSkill();
    void EnableTankControl();
    void DisableTankControl();

    // --- the battle seam (the rest is the arena's) ---
    GameObject* fireButton() const override;

protected:
    // The per-battle counters of the shared state back at 0: kills, assists, skill uses, kills in a row.
    static void resetBattleCounters();
    // Escape in the window (and the "p" key of the deathmatch) leaves as the back control does.
    void bindBackRequest();
    // The progress file into `game`, and the unlocked skills into listSkillAccept.
    void readOwnedSkills();

    // The frame steps both battles run in the same order: the marker hidden after 2 s, then the
    // skill choice phase (at most 5 s) with the automatic choice of what is left.
    void stepSpawnMarker(float dt);
    void stepSkillChoice(float dt);

    void showSpawnMarker();
    GameObject* spawnPlayer(const Transform& at);
    // The player's tank at spawn point spawnPP with its marker shown, and the arrival effect
    // when asked; false (logged) when the arena has no such point.
    bool spawnPlayerAtMarker(bool arrivalEffect, GameObject** player = nullptr);
    static bool slotsFilled();
};

} // namespace ta
