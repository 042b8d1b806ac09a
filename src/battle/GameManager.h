// The deathmatch controller: five rounds of the player's tank against three competitors, each
// round on an arena with its own hazards, then the result and its coins. It is the running battle
// (BattleSeam) from its creation to its end.
#pragma once
#include <array>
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

class GameManager : public Component, public BattleSeam {
public:
    static constexpr float kSkillChoiceSeconds = 5.0f;
    static constexpr float kSpawnMarkerSeconds = 2.0f;
    static constexpr double kRoundStartSeconds = 1.0;
    static constexpr double kRoundEndSeconds = 2.0;
    static constexpr int kCoinsPerAssist = 15;
    static constexpr int kCoinsPerKill = 30;
    static constexpr int kCoinsPerWonRound = 60;
    static constexpr int kSpawnPoints = 4;
    static constexpr int kCompetitorTemplates = 10;

    inline static Ref<GameManager> instance;
    static GameManager* Instance() { return instance.get(); }

    // --- scene data ---
    gameInfor game;
    Ref<GameObject> mainGame, showResultGame, maps, chooseBullets, chooseSkills, btnShoot;
    Ref<Camera> cam;
    Ref<GameObject> tankPlayerNT, competitorNT, assetsNT;
    int m_NumRoundsToWin = 5;
    Ref<Text> m_MessageText;
    std::vector<Prefab> m_TankPrefabPlayer;
    std::vector<Prefab> m_TankPrefab;
    std::vector<Ref<GameObject>> SpawnPoint;  // one spawn group per arena, by chooseMaps
    std::vector<Prefab> prefabMaps;
    Ref<GameObject> showKills, showAssits, showWinGame, showTotalCoin;
    Prefab prefabsTankAppear;

    // --- battle state ---
    std::array<Ref<Transform>, 4> targetTank;
    int m_RoundNumber = 0;
    bool youWinOrLose = false;
    Ref<GameObject> mapGame;
    int spawnPP = -1, spawnP1 = -1, spawnP2 = -1, spawnP3 = -1;
    float timeStopTarget = 0;
    bool checkStopTarget = false;
    float timeRunGame = 0;
    bool checkAutoChooseSk = false;
    int numCompetitor = 3;
    SequenceHandle gameLoopHandle;
    int winGamePlayer = 0;
    bool checkSoundOnOff = false;
    std::vector<int> listSkillAccept;

    // Rounds finished so far, for the headless runner and the battle log.
    struct RoundResult {
        bool won;
        double playStarted;  // scaled seconds
        double ended;
    };
    std::vector<RoundResult> roundResults;
    double roundPlayStarted = 0;
    bool resultShown = false;
    int coinsPaid = 0;

    // --- operations ---
    void ClickBackStartGame();
    void ShowChooseSkills();
    void StartGamePlay();
    void AutoChooseSkill();
    void SpawnAllTanks();
    Sequence GameLoop();
    Sequence RoundStarting();
    Sequence RoundPlaying();
    Sequence RoundEnding();
    bool OneTankLeft();
    std::string EndMessage() const;
    void EnableTankControl();
    void DisableTankControl();
    void ShowResultGame();
    void OnOffScriptMapTraps(bool val);
    void CreateMapGame(int index);

    static int totalCoins(int kills, int assists, int wonRounds);

    // --- the battle seam ---
    Transform* playerTankContainer() const override;
    Transform* competitorContainer() const override;
    std::span<const Ref<Transform>> targetList() const override;
    Camera* arenaCamera() const override;
    void shakeCamera() override;
    GameObject* fireButton() const override;
    GameObject* effectsContainer() const override;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void identifyArena(bool disableHazards);
    void takeArenaCamera();
    void drawSpawnIndices();
    Transform* spawnGroup() const;
    Transform* spawnPoint(int index) const;
    void showSpawnMarker();
    GameObject* spawnPlayer(Transform& at);
    GameObject* spawnCompetitor(Transform& at);
    void debugKeys();
    void clearChildren(const Ref<GameObject>& container);
    static void setRowText(const Ref<GameObject>& row, int childIndex, const std::string& text);
};

} // namespace ta
