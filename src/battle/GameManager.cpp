/*
 * Runs the deathmatch: five rounds of the player's tank against up to three competitors, then a
 * result page that pays coins. The first arena is built on creation, and its tanks spawn when the
 * skill choice ends; every later round rebuilds arena and tanks. Each round is polled until the
 * player or all competitors are inactive, which settles youWinOrLose and the count of won rounds.
 * targetTank holds the player at index 0 and the competitors after it, and has to be refilled
 * whenever tanks are spawned.
 */
#include "battle/GameManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "player/TankShooting.h"
#include "services/KIVBridge.h"
#include "state/Balances.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta {

// The result page multiplies its rows by the same constants, so the rows add up to this total.
int GameManager::totalCoins(int kills, int assists, int wonRounds) {
    return assists * kCoinsPerAssist + kills * kCoinsPerKill + wonRounds * kCoinsPerWonRound;
}

// ---------------------------------------------------------------------------------------------
// Creation and start
// ---------------------------------------------------------------------------------------------
void GameManager::awake() {
    instance = this;
    // This override replaces the base's awake, so it has to be called here for the battle to be
    // published; onDestroy does the same for the end.
    ArenaBattle::awake();
    GeneralScript::setMode(BattleMode::Deathmatch);
    resetBattleCounters();
    GeneralScript::clearSkillEffects();
    // GameLoop compares this with the round number, so five rounds are played whatever their
    // results.
    m_NumRoundsToWin = 5;
    bindBackRequest();
    if (prefabMaps.empty() || !maps) {
        Log::error("battle", "the deathmatch scene has no arena templates or no arena parent");
        return;
    }
    // The first arena is the first template, not a random one. Its hazards stay off during the
    // skill choice, until StartGamePlay switches them on.
    buildArena(prefabMaps[0], true);
}

void GameManager::start() {
    if (mainGame) mainGame->setActive(true);
    // Showing this panel is what starts the countdown in stepSkillChoice.
    if (chooseSkills) chooseSkills->setActive(true);
    if (showResultGame) showResultGame->setActive(false);
    // Has to be done before the countdown ends, since the automatic choice draws from the list
    // filled here.
    readOwnedSkills();
}

void GameManager::onDestroy() {
    ArenaBattle::onDestroy();
    // Cleared only while it still points here, so a controller created in the meantime keeps its
    // place.
    if (instance.get() == this) instance.reset();
}

// ---------------------------------------------------------------------------------------------
// The battle seam
// ---------------------------------------------------------------------------------------------
std::span<const Ref<Transform>> GameManager::targetList() const {
    // The count is held within the array: numCompetitor 2 gives entries 0 to 2, and a negative one
    // gives the player's entry alone. Entries can be null, so users test each one.
    const int competitors = std::clamp(numCompetitor, 0, static_cast<int>(targetTank.size()) - 1);
    return {targetTank.data(), static_cast<size_t>(1 + competitors)};
}

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void GameManager::update() {
    debugKeys();
    const float dt = Time::deltaTime();
    stepSpawnMarker(dt);
    stepSkillChoice(dt);
}

void GameManager::debugKeys() {
    const Input& input = engine().input();
    if (input.getKeyDown("h")) {
        Log::debug("battle", "debug key h: fire");
        if (TankShooting* cannon = TankShooting::Instance()) cannon->Shooting();
    }
    // "j", "k" and "l" press the skill buttons; the skill slots read them in every battle, the log
    // line is the deathmatch's.
    for (const char* key : {"j", "k", "l"})
        if (input.getKeyDown(key)) Log::debug("battle", "debug key {}: skill button", key);
    if (input.getKeyDown("p")) {
        Log::debug("battle", "debug key p: back");
        ClickBackStartGame();
    }
}

// ---------------------------------------------------------------------------------------------
// Skill choice and spawning
// ---------------------------------------------------------------------------------------------
void GameManager::ShowChooseSkills() {
    if (chooseBullets) chooseBullets->setActive(false);
    if (chooseSkills) chooseSkills->setActive(true);
}

void GameManager::StartGamePlay() {
    if (chooseSkills) chooseSkills->setActive(false);
    // The tanks must exist before the loop begins, because round one spawns none itself.
    SpawnAllTanks();
    // The handle is kept so that the result page can stop the loop.
    gameLoopHandle = startSequence(GameLoop());
    OnOffScriptMapTraps(true);
}

GameObject* GameManager::spawnCompetitor(const Transform& at) {
    const int t = Random::range(0, kCompetitorTemplates);
    // The tag is the deathmatch's own; the base applies it before the tank's components wake.
    return ArenaBattle::spawnCompetitor(at, t, Tags::kCompetitorMode1);
}

void GameManager::SpawnAllTanks() {
    // Must come first: the player's spawn reads spawnPP, and the competitors use the other three
    // indices.
    drawSpawnIndices();
    // Without a point for the player nothing else is spawned, and the targets stay as they were.
    if (!spawnPlayerAtMarker(true)) return;
    const int points[] = {spawnP1, spawnP2, spawnP3};
    // Capped at 3 because only three points are left beside the player's.
    for (int i = 0; i < numCompetitor && i < 3; ++i) {
        Transform* p = spawnPoint(points[i]);
        if (!p) continue;
        placeArrivalEffect(*p);
        spawnCompetitor(*p);
    }
    // Filled after all spawns, by the tanks' order in their containers.
    targetTank[0] = tankPlayerNT ? tankPlayerNT->transform().child(0) : nullptr;
    for (int k = 0; k < 3; ++k)
        targetTank[static_cast<size_t>(k + 1)] = competitorNT ? competitorNT->transform().child(k) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rounds
// ---------------------------------------------------------------------------------------------
Sequence GameManager::RoundStarting() {
    DisableTankControl();
    ++m_RoundNumber;
    // Round one uses the arena built in awake and the tanks from SpawnAllTanks; a new arena is
    // needed from round two on.
    if (m_RoundNumber >= 2) CreateMapGame(0);
    if (m_MessageText) m_MessageText->setText("ROUND " + std::to_string(m_RoundNumber));
    co_await waitSeconds(kRoundStartSeconds);
}

Sequence GameManager::RoundPlaying() {
    // Has to precede the first poll: OneTankLeft reads an inactive tank as beaten, so a player
    // still switched off would lose the round at once.
    EnableTankControl();
    roundPlayStarted = engine().time().time;
    if (m_MessageText) m_MessageText->setText("");
    while (!OneTankLeft()) co_await nextFrame();
}

Sequence GameManager::RoundEnding() {
    // Switching the tanks off cannot change the result any more, as OneTankLeft has already stored
    // it.
    DisableTankControl();
    roundResults.push_back({youWinOrLose, roundPlayStarted, engine().time().time});
    if (m_MessageText) m_MessageText->setText(EndMessage());
    co_await waitSeconds(kRoundEndSeconds);
}

// Not a pure test: it sets youWinOrLose and, on a win, raises winGamePlayer. After it returns true
// it must not be asked again in that round, or the win would count twice; RoundPlaying stops at
// the first true.
bool GameManager::OneTankLeft() {
    Transform* player = tankPlayerNT ? tankPlayerNT->transform().child(0) : nullptr;
    // The player is looked at first, so when the last two tanks fall in the same frame the round
    // is lost.
    if (!player || !player->gameObject().activeSelf()) {
        youWinOrLose = false;
        return true;
    }
    if (competitorNT)
        for (Transform* c : competitorNT->transform().children())
            if (c->gameObject().activeSelf()) return false;
    // Reached when no competitor is active, which also holds when none was spawned.
    youWinOrLose = true;
    ++winGamePlayer;
    return true;
}

void GameManager::CreateMapGame(int) {
    // Tanks, arena and the contents of assetsNT from the last round go before anything new is
    // built. A null container is skipped.
    for (const Ref<GameObject>* container : {&maps, &competitorNT, &tankPlayerNT, &assetsNT})
        if (*container) engine().destroyChildren((*container)->transform());
    if (prefabMaps.empty() || !maps) return;
    const int pick = Random::range(0, static_cast<int>(prefabMaps.size()));
    // Any template may come up, the last one included. Unlike the first arena, this one is built
    // without switching its hazards off, as no skill choice precedes the round.
    buildArena(prefabMaps[static_cast<size_t>(pick)], false);
    drawSpawnIndices();
    GameObject* player = nullptr;
    // No arrival effect in later rounds; the tank is handed back for the target list.
    if (!spawnPlayerAtMarker(false, &player)) return;
    const int points[] = {spawnP1, spawnP2, spawnP3};
    for (int i = 0; i < numCompetitor && i < 3; ++i) {
        Transform* p = spawnPoint(points[i]);
        if (!p) continue;
        GameObject* tank = spawnCompetitor(*p);
        // Entry 0 is the player's, so competitor i goes to i + 1; a failed spawn leaves null
        // there.
        targetTank[static_cast<size_t>(i + 1)] = tank ? &tank->transform() : nullptr;
    }
    targetTank[0] = player ? &player->transform() : nullptr;
    Log::debug("battle", "child count : {}", competitorNT ? competitorNT->transform().childCount() : 0);
    if (PlayerSkills* skills = PlayerSkills::Instance()) skills->PickAutoSkillCpt();
}

// ---------------------------------------------------------------------------------------------
// Result and leaving
// ---------------------------------------------------------------------------------------------
void GameManager::setRowText(const Ref<GameObject>& row, int childIndex, const std::string& text) {
    if (!row) return;
    // childIndex is the label's position within the row, so reordering the row's children in the
    // scene changes which text is written. A missing row, child or label is passed over.
    Transform* child = row->transform().child(childIndex);
    if (Text* label = child ? child->gameObject().getComponent<Text>() : nullptr) label->setText(text);
}

void GameManager::ShowResultGame() {
    if (KIVBridge* bridge = KIVBridge::Instance()) bridge->ShowInterstitial([] {});
    // Muted only if it was on; the flag lets ClickBackStartGame turn it back on when leaving.
    if (GeneralScript::onOffSound) {
        GeneralScript::onOffSound = false;
        checkSoundOnOff = true;
    }
    OnOffScriptMapTraps(false);
    gameLoopHandle.stop();
    const int kills = GeneralScript::pointKills;
    const int assists = GeneralScript::pointAssits;
    Log::debug("battle", "Show result game after finish 5 rounds");
    Log::debug("battle", "Point Assits : {}", assists);
    Log::debug("battle", "win game player : {}", winGamePlayer);
    if (showResultGame) showResultGame->setActive(true);
    setRowText(showKills, 1, std::to_string(kills));
    setRowText(showAssits, 1, std::to_string(assists));
    // Beside each count, the coins it earned.
    setRowText(showKills, 2, "+" + std::to_string(kills * kCoinsPerKill));
    setRowText(showAssits, 2, "+" + std::to_string(assists * kCoinsPerAssist));
    // The 5 in this text is fixed and has to be changed together with m_NumRoundsToWin.
    setRowText(showWinGame, 0, "Win " + std::to_string(winGamePlayer) + "/5 Game :");
    setRowText(showWinGame, 1, std::to_string(winGamePlayer * kCoinsPerWonRound));
    const int total = totalCoins(kills, assists, winGamePlayer);
    setRowText(showTotalCoin, 1, std::to_string(total));
    Preferences& prefs = Preferences::current();
    // Adds to the stored balance, so each call pays again; GameLoop gets here once, after the last
    // round.
    Balances::add(prefs, GeneralScript::kMoneyKey, total);
    coinsPaid = total;
    resultShown = true;
}

} // namespace ta
