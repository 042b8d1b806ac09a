// What the deathmatch and the campaign level controllers share: the arena with its camera and
// hazard switch, the skill choice phase, the spawn draws and the spawn marker, the tank switch,
// the round loop, the back control, and the battle seam over their containers. Each controller
// derives from it and keeps its own round steps, spawning rules and result.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"
#include "state/BattleSeam.h"
#include "state/gameInfor.h"

namespace ta {

class Camera;
class Text;
class Transform;

class BattleController : public Component, public BattleSeam {
public:
    static constexpr float kSkillChoiceSeconds = 5.0f;
    static constexpr float kSpawnMarkerSeconds = 2.0f;
    static constexpr int kSpawnPoints = 4;
    static constexpr int kCompetitorTemplates = 10;
    static constexpr double kRoundStartSeconds = 1.0;
    static constexpr double kRoundEndSeconds = 2.0;

    // --- scene data ---
    gameInfor game;
    Ref<GameObject> mainGame, showResultGame, maps, chooseSkills, btnShoot;
    Ref<Camera> cam;
    Ref<GameObject> tankPlayerNT, competitorNT, assetsNT;
    int m_NumRoundsToWin = 1;  // each controller sets its own on creation
    Ref<Text> m_MessageText;
    std::vector<Prefab> m_TankPrefabPlayer;
    std::vector<Prefab> m_TankPrefab;
    std::vector<Ref<GameObject>> SpawnPoint;  // one spawn group per arena, by chooseMaps
    std::vector<Prefab> prefabMaps;
    Prefab prefabsTankAppear;

    // --- shared battle state ---
    int m_RoundNumber = 0;
    bool youWinOrLose = false;  // the result of the last finished round: true = the player won
    Ref<GameObject> mapGame;
    int spawnPP = -1, spawnP1 = -1, spawnP2 = -1, spawnP3 = -1;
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
    void OnOffScriptMapTraps(bool val);

    // --- the battle seam ---
    Transform* playerTankContainer() const override;
    Transform* competitorContainer() const override;
    Camera* arenaCamera() const override;
    void shakeCamera() override;
    GameObject* fireButton() const override;
    GameObject* effectsContainer() const override;

protected:
    // The per-battle counters of the shared state back at 0: kills, assists, skill uses, kills in a row.
    static void resetBattleCounters();
    // Escape in the window (and the "p" key of the deathmatch) leaves as the back control does.
    void bindBackRequest();
    // Builds `arena` under `maps` as mapGame, names chooseMaps after its first child, takes its
    // camera; the hazard controller of a recognised arena is switched off when asked.
    void buildArena(const Prefab& arena, bool disableHazards);
    // The progress file into `game`, and the unlocked skills into listSkillAccept.
    void readOwnedSkills();

    // The frame steps both battles run in the same order: the marker hidden after 2 s, then the
    // skill choice phase (at most 5 s) with the automatic choice of what is left.
    void stepSpawnMarker(float dt);
    void stepSkillChoice(float dt);

    // Four distinct spawn indices into spawnPP, spawnP1, spawnP2, spawnP3.
    void drawSpawnIndices();
    Transform* spawnGroup() const;
    Transform* spawnPoint(int index) const;
    void showSpawnMarker();
    void placeArrivalEffect(const Transform& at);
    GameObject* spawnPlayer(const Transform& at);
    // The player's tank at spawn point spawnPP with its marker shown, and the arrival effect
    // when asked; false (logged) when the arena has no such point.
    bool spawnPlayerAtMarker(bool arrivalEffect, GameObject** player = nullptr);
    // Competitor template t at the spawn point, tagged and set up by `prepare` before any of its
    // components wakes, then put straight onto the point (a warp, not a path).
    GameObject* spawnCompetitor(const Transform& at, int t, const char* tag,
                                const std::function<void(GameObject& tank)>& prepare = {});
    void clearChildren(const Ref<GameObject>& container);
    static bool slotsFilled();

private:
    void identifyArena(bool disableHazards);
    void takeArenaCamera();
};

} // namespace ta
