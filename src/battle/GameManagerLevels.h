// The campaign level controller: one round of the player's tank against a roster of regular and
// boss competitors that arrive in waves, on the level's arena, with the mission counters on the
// HUD. It is the running battle (BattleSeam) from its creation to its end.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/MissionResult.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace ta {

class Transform;

class GameManagerLevels : public BattleController {
public:
    static constexpr int kLevels = 70;
    static constexpr float kReinforcementSeconds = 2.0f;
    static constexpr float kKillsInARowWindowSeconds = 15.0f;
    // A boss is this tank template grown uniformly to this local scale.
    static constexpr float kBossScale = 6.2f;
    static constexpr const char* kReadyMessage = "Are You Ready ?";
    static constexpr float kStarFlySeconds = 0.5f;
    static constexpr float kResultButtonsSeconds = 2.8f;
    static constexpr float kNoVideoSeconds = 2.0f;

    inline static Ref<GameManagerLevels> instance;
    static GameManagerLevels* Instance() { return instance.get(); }

    // --- scene data (the rest is shared: BattleController, ArenaBattle) ---
    Ref<GameObject> shop;
    Ref<GameObject> missionG;  // no operation uses it
    Ref<GameObject> contentMissions;
    Prefab prefabMission;      // a HUD mission row: a text label
    Ref<GameObject> winner, loser;
    // Put on a boss, under its hull mesh and so in the hull's units, to tell it from the others.
    Prefab prefabBossMark;
    // The result pages: rows, stars and where the stars come from.
    Ref<GameObject> cntShowMissionWinner, cntShowMissionLoser;
    Prefab prefabResultMission;  // children "txtMission", "txtResult", "txtMoney", "activeUnit", "inactiveUnit"
    Prefab prefabStarGold;       // plays its Animation once it has landed
    Ref<Transform> pointStarGold;
    Ref<GameObject> listStarGoldWin, listStarGoldLose;
    // The coins credited, on each page; and the note that no video can be shown.
    Ref<Text> txtTotalWinner, txtTotalLoser;
    Ref<GameObject> noVideoMessage;

    // --- level state, in declared order ---
    // Entry 0 the player's tank, then one per competitor present, in container order.
    std::vector<Ref<Transform>> targetTank;
    int numTanksMode2 = 0;
    int numBossMode2 = 0;
    float timeDelay = 0;
    float timeDelayBoss = 0;
    float timeGame = 0;
    bool checkStartEnd = false;
    float timeKIAR = 0;
    int checkKIAR = 0;
    bool isDoneMKIAR = false;
    Ref<GameObject> missionKills, missionTimes, missionSeconds, missionKIAR;
    int checkNumChildCount = -1;
    bool nextLevels = false;
    bool checkViewVideo = false;
    int totalAIInMap = 0;

    // The round is being played: from the end of the start message until OneTankLeft says it
    // is over. Reinforcements arrive only then.
    bool roundPlaying = false;
    // The result is on screen; the headless runner stops here.
    bool resultShown = false;

    // --- the result ---
    float timeFlyStarGold = 0;
    bool checkStarGold1 = false, checkStarGold2 = false;
    MissionResult missionResult;
    bool nextLevelOpened = false;  // the result opened the next level's record
    int coinsCredited = 0;
    float noVideoTimer = 0;

    // --- operations ---
    void ShowChooseSkills();
    void StartGamePlay() override;
    void SpawnAllTanks();
    void CreateCompetitor(bool boss);
    Sequence RoundStarting() override;
    Sequence RoundPlaying() override;
    Sequence RoundEnding() override;
    bool OneTankLeft();
    void txtMission();
    void ShowResultGame() override;
    void NextLevelGame();
    void PlayAgainLevelGame();
    void ClickShop();
    void FunctionViewVideo();
    void ViewVideo();
    void BackShowResult();
    // What FunctionViewVideo hands the bridge to run once the video was watched: ViewVideo, while
    // this controller lives.
    std::function<void()> videoRewardAction();

    // A competitor template number for level L (0..69) by the level's band of templates.
    static int drawTemplateNumber(int level);

    // --- the battle seam (the rest is shared) ---
    std::span<const Ref<Transform>> targetList() const override;
    void backFromShop() override;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void stepLevelClock(float dt);
    void refreshMissionRows();
    void stepReinforcement(float dt);
    // Adds dt to the timer; true (and the timer back at 0) once it reaches the reinforcement time.
    static bool reinforcementDue(float& timer, float dt);
    void refillTargets();
    void makeBoss(GameObject& tank);
    int countActiveCompetitors() const;
    GameObject* missionRow(const std::string& name);
    static void setRowText(const Ref<GameObject>& row, const std::string& text);
    std::string secondsRowText() const;
    std::string killsRowText() const;
    static std::string cappedCount(int count, int goal);
    std::string timesRowText() const;
    std::string killsInARowText() const;

    // The result: judging, rows, stars, coins, progress, then the star animation.
    struct ResultStar {
        Ref<GameObject> star;
        bool shown = false;
        bool started = false;
    };
    void showMissionResult();
    std::optional<MissionResult::PlayerHealth> playerHealth() const;
    void judgeAndRecord(gameInfor& progress);
    void buildResultRows();
    void createResultStar(GameObject& row);
    void stepStarAnimation(float dt);
    void showStar(ResultStar& s, size_t row);
    void stepNoVideoMessage(float dt);
    GameObject* shownPage() const;
    GameObject* resultButton() const;
    void setVideoButtonInteractable(bool on);
    std::vector<ResultStar> resultStars;
};

} // namespace ta
