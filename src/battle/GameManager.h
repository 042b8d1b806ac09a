// The deathmatch controller: five rounds of the player's tank against three competitors, each
// round on an arena with its own hazards, then the result and its coins. It is the running battle
// (BattleSeam) from its creation to its end.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace ta {

class Transform;

class GameManager : public BattleController {
public:
    static constexpr int kCoinsPerAssist = 15;
    static constexpr int kCoinsPerKill = 30;
    static constexpr int kCoinsPerWonRound = 60;

    inline static Ref<GameManager> instance;
    static GameManager* Instance() { return instance.get(); }

    // --- scene data (the rest is shared: BattleController, ArenaBattle) ---
    Ref<GameObject> chooseBullets;
    Ref<GameObject> showKills, showAssits, showWinGame, showTotalCoin;

    // --- battle state ---
    std::array<Ref<Transform>, 4> targetTank;
    int numCompetitor = 3;
    SequenceHandle gameLoopHandle;
    int winGamePlayer = 0;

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
    void ShowChooseSkills();
    void StartGamePlay() override;
    void SpawnAllTanks();
    Sequence RoundStarting() override;
    Sequence RoundPlaying() override;
    Sequence RoundEnding() override;
    bool OneTankLeft();
    void ShowResultGame() override;
    void CreateMapGame(int index);

    static int totalCoins(int kills, int assists, int wonRounds);

    // --- the battle seam (the rest is shared) ---
    std::span<const Ref<Transform>> targetList() const override;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    GameObject* spawnCompetitor(const Transform& at);
    void debugKeys();
    static void setRowText(const Ref<GameObject>& row, int childIndex, const std::string& text);
};

} // namespace ta
