#include "battle/GameManager.h"

#include <algorithm>

#include "ai/CompetitorHealth.h"
#include "battle/CameraControl.h"
#include "maps/MapTraps.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "player/PlayerSkills.h"
#include "player/TankShooting.h"
#include "services/KIVBridge.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/Tags.h"

namespace ta {

namespace {
constexpr int kArenaKinds = 7;

Transform* transformOf(const Ref<GameObject>& object) { return object ? &object->transform() : nullptr; }

bool slotsFilled() {
    return GeneralScript::chooseSkill1 != -1 && GeneralScript::chooseSkill2 != -1 && GeneralScript::chooseSkill3 != -1;
}

// The hazard controller of arena kind 0..6 on the arena object, or null.
MapTraps* hazardController(GameObject& arena, int kind) {
    switch (kind) {
    case 0: return arena.getComponent<MapTraps1>();
    case 1: return arena.getComponent<MapTraps2>();
    case 2: return arena.getComponent<MapTraps3>();
    case 3: return arena.getComponent<MapTraps4>();
    case 4: return arena.getComponent<MapTraps5>();
    case 5: return arena.getComponent<MapTraps6>();
    case 6: return arena.getComponent<MapTraps7>();
    default: return nullptr;
    }
}
} // namespace

int GameManager::totalCoins(int kills, int assists, int wonRounds) {
    return assists * kCoinsPerAssist + kills * kCoinsPerKill + wonRounds * kCoinsPerWonRound;
}

// ---------------------------------------------------------------------------------------------
// Creation and start
// ---------------------------------------------------------------------------------------------
void GameManager::awake() {
    instance = this;
    publish(*this);
    GeneralScript::setMode(BattleMode::Deathmatch);
    GeneralScript::pointKills = 0;
    GeneralScript::pointAssits = 0;
    GeneralScript::timesUseSkills = 0;
    GeneralScript::killInARow = 0;
    m_NumRoundsToWin = 5;
    engine().onBackRequested = [self = Ref<GameManager>(this)] {
        if (self) self->ClickBackStartGame();
    };
    if (prefabMaps.empty() || !maps) {
        Log::error("battle", "the deathmatch scene has no arena templates or no arena parent");
        return;
    }
    mapGame = engine().instantiate(prefabMaps[0], &maps->transform());
    identifyArena(true);
    takeArenaCamera();
}

void GameManager::start() {
    if (mainGame) mainGame->setActive(true);
    if (chooseSkills) chooseSkills->setActive(true);
    if (showResultGame) showResultGame->setActive(false);
    ProgressFile::current().read(game);
    listSkillAccept.clear();
    for (const skillInfor& s : game.skillInfor)
        if (s.isLock) listSkillAccept.push_back(s.id);
}

void GameManager::onDestroy() {
    withdraw();
    if (instance.get() == this) instance.reset();
}

// ---------------------------------------------------------------------------------------------
// The battle seam
// ---------------------------------------------------------------------------------------------
Transform* GameManager::playerTankContainer() const { return transformOf(tankPlayerNT); }

Transform* GameManager::competitorContainer() const { return transformOf(competitorNT); }

std::span<const Ref<Transform>> GameManager::targetList() const {
    const int competitors = std::clamp(numCompetitor, 0, static_cast<int>(targetTank.size()) - 1);
    return {targetTank.data(), static_cast<size_t>(1 + competitors)};
}

Camera* GameManager::arenaCamera() const { return cam.get(); }

// The rig of the arena built last, as the arena's camera is.
void GameManager::shakeCamera() {
    if (CameraControl* rig = CameraControl::Instance()) rig->Shake();
}

GameObject* GameManager::fireButton() const { return btnShoot.get(); }

GameObject* GameManager::effectsContainer() const { return assetsNT.get(); }

void GameManager::identifyArena(bool disableHazards) {
    GameObject* arena = mapGame.get();
    if (!arena || arena->transform().childCount() == 0) return;
    const std::string& name = arena->transform().child(0)->gameObject().name();
    for (int kind = 0; kind < kArenaKinds; ++kind) {
        if (name != "map" + std::to_string(kind + 1)) continue;
        GeneralScript::chooseMaps = kind;
        if (disableHazards)
            if (MapTraps* traps = hazardController(*arena, kind)) traps->setEnabled(false);
        return;
    }
}

void GameManager::takeArenaCamera() {
    GameObject* arena = mapGame.get();
    Transform* rig = arena ? arena->transform().child(1) : nullptr;
    Transform* camObject = rig ? rig->child(0) : nullptr;
    cam = camObject ? camObject->gameObject().getComponent<Camera>() : nullptr;
    if (!cam) Log::warn("battle", "the arena has no camera at its second child's first child");
}

// ---------------------------------------------------------------------------------------------
// Every frame
// ---------------------------------------------------------------------------------------------
void GameManager::update() {
    debugKeys();
    const float dt = Time::deltaTime();
    if (checkStopTarget) {
        timeStopTarget += dt;
        if (timeStopTarget >= kSpawnMarkerSeconds) {
            timeStopTarget = 0;
            if (Transform* p = spawnPoint(spawnPP))
                if (Transform* marker = p->child(0)) marker->gameObject().setActive(false);
            checkStopTarget = false;
        }
    }
    if (chooseSkills && chooseSkills->activeSelf()) {
        timeRunGame += dt;
        if (timeRunGame >= kSkillChoiceSeconds) {
            timeRunGame = 0;
            StartGamePlay();
            checkAutoChooseSk = true;
        } else if (slotsFilled()) {
            timeRunGame = 0;
            StartGamePlay();
            if (PlayerSkills* skills = PlayerSkills::Instance()) skills->Open();
        }
    }
    if (checkAutoChooseSk) {
        AutoChooseSkill();
        if (slotsFilled()) {
            if (PlayerSkills* skills = PlayerSkills::Instance()) skills->Open();
            checkAutoChooseSk = false;
        }
    }
}

void GameManager::debugKeys() {
    const Input& input = engine().input();
    if (input.getKeyDown("h")) {
        Log::debug("battle", "debug key h: fire");
        if (TankShooting* cannon = TankShooting::Instance()) cannon->Shooting();
    }
    PlayerSkills* skills = PlayerSkills::Instance();
    if (input.getKeyDown("j")) {
        Log::debug("battle", "debug key j: skill 1");
        if (skills) skills->Skill1Click();
    }
    if (input.getKeyDown("k")) {
        Log::debug("battle", "debug key k: skill 2");
        if (skills) skills->Skill2Click();
    }
    if (input.getKeyDown("l")) {
        Log::debug("battle", "debug key l: skill 3");
        if (skills) skills->Skill3Click();
    }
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
    SpawnAllTanks();
    gameLoopHandle = startSequence(GameLoop());
    OnOffScriptMapTraps(true);
}

void GameManager::AutoChooseSkill() {
    const int n = static_cast<int>(listSkillAccept.size());
    if (n == 0) return;
    auto draw = [&] { return listSkillAccept[static_cast<size_t>(Random::range(0, n))]; };
    // A slot is drawn until it differs from the others only when the list holds such an id:
    // otherwise (too few owned skills, or a list of repeats) the draw would never end.
    auto holdsOtherThan = [&](int a, int b) {
        return std::any_of(listSkillAccept.begin(), listSkillAccept.end(), [&](int id) { return id != a && id != b; });
    };
    int& s1 = GeneralScript::chooseSkill1;
    int& s2 = GeneralScript::chooseSkill2;
    int& s3 = GeneralScript::chooseSkill3;
    if (s1 == -1) s1 = draw();
    if (s2 == -1) {
        if (!holdsOtherThan(s1, s1)) return;
        do s2 = draw();
        while (s2 == s1);
    }
    if (s3 == -1) {
        if (!holdsOtherThan(s1, s2)) return;
        do s3 = draw();
        while (s3 == s1 || s3 == s2);
    }
}

void GameManager::drawSpawnIndices() {
    spawnPP = Random::range(0, kSpawnPoints);
    do spawnP1 = Random::range(0, kSpawnPoints);
    while (spawnP1 == spawnPP);
    do spawnP2 = Random::range(0, kSpawnPoints);
    while (spawnP2 == spawnPP || spawnP2 == spawnP1);
    do spawnP3 = Random::range(0, kSpawnPoints);
    while (spawnP3 == spawnPP || spawnP3 == spawnP1 || spawnP3 == spawnP2);
}

Transform* GameManager::spawnGroup() const {
    const int kind = GeneralScript::chooseMaps;
    if (kind < 0 || kind >= static_cast<int>(SpawnPoint.size()) || !SpawnPoint[static_cast<size_t>(kind)]) return nullptr;
    return &SpawnPoint[static_cast<size_t>(kind)]->transform();
}

Transform* GameManager::spawnPoint(int index) const {
    Transform* group = spawnGroup();
    return group ? group->child(index) : nullptr;
}

void GameManager::showSpawnMarker() {
    if (Transform* p = spawnPoint(spawnPP))
        if (Transform* marker = p->child(0)) marker->gameObject().setActive(true);
    checkStopTarget = true;
}

GameObject* GameManager::spawnPlayer(Transform& at) {
    const int type = GeneralScript::chooseTanks;
    if (type < 0 || type >= static_cast<int>(m_TankPrefabPlayer.size()) || !tankPlayerNT) {
        Log::error("battle", "no player tank template {}", type);
        return nullptr;
    }
    return engine().instantiate(m_TankPrefabPlayer[static_cast<size_t>(type)], at.position(), at.rotation(),
                                &tankPlayerNT->transform());
}

GameObject* GameManager::spawnCompetitor(Transform& at) {
    const int t = Random::range(0, kCompetitorTemplates);
    if (t >= static_cast<int>(m_TankPrefab.size()) || !competitorNT) {
        Log::error("battle", "no competitor tank template {}", t);
        return nullptr;
    }
    GameObject* tank = nullptr;
    // Tag, place and number the tank before any of its components wakes.
    engine().build([&] {
        tank = engine().instantiate(m_TankPrefab[static_cast<size_t>(t)], at.position(), at.rotation());
        tank->setTag(Tags::kCompetitorMode1);
        if (auto* health = tank->getComponent<CompetitorHealth>()) health->idTank = t;
        tank->transform().setParent(&competitorNT->transform());
    });
    // Straight onto the spawn point, not along a path; after the build, once the agent is awake.
    if (auto* agent = tank->getComponent<NavMeshAgent>()) agent->warp(at.position());
    return tank;
}

void GameManager::SpawnAllTanks() {
    drawSpawnIndices();
    Transform* playerPoint = spawnPoint(spawnPP);
    if (!playerPoint) {
        Log::error("battle", "arena kind {} has no spawn group of four points", GeneralScript::chooseMaps);
        return;
    }
    showSpawnMarker();
    Transform* effects = assetsNT ? &assetsNT->transform() : nullptr;
    if (prefabsTankAppear) engine().instantiate(prefabsTankAppear, playerPoint->position(), playerPoint->rotation(), effects);
    spawnPlayer(*playerPoint);
    const int points[] = {spawnP1, spawnP2, spawnP3};
    for (int i = 0; i < numCompetitor && i < 3; ++i) {
        Transform* p = spawnPoint(points[i]);
        if (!p) continue;
        if (prefabsTankAppear) engine().instantiate(prefabsTankAppear, p->position(), p->rotation(), effects);
        spawnCompetitor(*p);
    }
    targetTank[0] = tankPlayerNT ? tankPlayerNT->transform().child(0) : nullptr;
    for (int k = 0; k < 3; ++k)
        targetTank[static_cast<size_t>(k + 1)] = competitorNT ? competitorNT->transform().child(k) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Rounds
// ---------------------------------------------------------------------------------------------
Sequence GameManager::GameLoop() {
    co_await RoundStarting();
    co_await RoundPlaying();
    co_await RoundEnding();
    if (m_RoundNumber < m_NumRoundsToWin) {
        Log::debug("battle", "case 2 ");
        startSequence(GameLoop());
    } else {
        Log::debug("battle", "case 1 ");
        ShowResultGame();
    }
}

Sequence GameManager::RoundStarting() {
    DisableTankControl();
    ++m_RoundNumber;
    if (m_RoundNumber >= 2) CreateMapGame(0);
    if (m_MessageText) m_MessageText->setText("ROUND " + std::to_string(m_RoundNumber));
    co_await waitSeconds(kRoundStartSeconds);
}

Sequence GameManager::RoundPlaying() {
    EnableTankControl();
    roundPlayStarted = engine().time().time;
    if (m_MessageText) m_MessageText->setText("");
    while (!OneTankLeft()) co_await nextFrame();
}

Sequence GameManager::RoundEnding() {
    DisableTankControl();
    roundResults.push_back({youWinOrLose, roundPlayStarted, engine().time().time});
    if (m_MessageText) m_MessageText->setText(EndMessage());
    co_await waitSeconds(kRoundEndSeconds);
}

bool GameManager::OneTankLeft() {
    Transform* player = tankPlayerNT ? tankPlayerNT->transform().child(0) : nullptr;
    if (!player || !player->gameObject().activeSelf()) {
        youWinOrLose = false;
        return true;
    }
    if (competitorNT)
        for (Transform* c : competitorNT->transform().children())
            if (c->gameObject().activeSelf()) return false;
    youWinOrLose = true;
    ++winGamePlayer;
    return true;
}

std::string GameManager::EndMessage() const { return youWinOrLose ? "YOU WIN" : "YOU LOSE"; }

void GameManager::EnableTankControl() {
    for (const Ref<GameObject>* c : {&tankPlayerNT, &competitorNT})
        if (*c)
            for (Transform* t : (*c)->transform().children()) t->gameObject().setActive(true);
}

void GameManager::DisableTankControl() {
    for (const Ref<GameObject>* c : {&tankPlayerNT, &competitorNT})
        if (*c)
            for (Transform* t : (*c)->transform().children()) t->gameObject().setActive(false);
}

void GameManager::clearChildren(const Ref<GameObject>& container) {
    if (!container) return;
    for (Transform* k : container->transform().children()) engine().destroy(&k->gameObject());
}

void GameManager::CreateMapGame(int) {
    clearChildren(maps);
    clearChildren(competitorNT);
    clearChildren(tankPlayerNT);
    clearChildren(assetsNT);
    if (prefabMaps.empty() || !maps) return;
    const int pick = Random::range(0, static_cast<int>(prefabMaps.size()));
    mapGame = engine().instantiate(prefabMaps[static_cast<size_t>(pick)], &maps->transform());
    identifyArena(false);
    takeArenaCamera();
    drawSpawnIndices();
    Transform* playerPoint = spawnPoint(spawnPP);
    if (!playerPoint) {
        Log::error("battle", "arena kind {} has no spawn group of four points", GeneralScript::chooseMaps);
        return;
    }
    showSpawnMarker();
    GameObject* player = spawnPlayer(*playerPoint);
    const int points[] = {spawnP1, spawnP2, spawnP3};
    for (int i = 0; i < numCompetitor && i < 3; ++i) {
        Transform* p = spawnPoint(points[i]);
        if (!p) continue;
        GameObject* tank = spawnCompetitor(*p);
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
    Transform* child = row->transform().child(childIndex);
    if (Text* label = child ? child->gameObject().getComponent<Text>() : nullptr) label->setText(text);
}

void GameManager::ShowResultGame() {
    if (KIVBridge* bridge = KIVBridge::Instance()) bridge->ShowInterstitial([] {});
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
    setRowText(showWinGame, 0, "Win " + std::to_string(winGamePlayer) + "/5 Game :");
    setRowText(showWinGame, 1, std::to_string(winGamePlayer * kCoinsPerWonRound));
    const int total = totalCoins(kills, assists, winGamePlayer);
    setRowText(showTotalCoin, 1, std::to_string(total));
    Preferences& prefs = Preferences::current();
    prefs.setFloat(GeneralScript::kMoneyKey, prefs.getFloat(GeneralScript::kMoneyKey, 0) + static_cast<float>(total));
    coinsPaid = total;
    resultShown = true;
}

void GameManager::ClickBackStartGame() {
    if (checkSoundOnOff) {
        checkSoundOnOff = false;
        GeneralScript::onOffSound = true;
    }
    Log::debug("battle", "back start game scene ");
    engine().scenes().loadScene("StartScene");
    GeneralScript::chooseSkill1 = -1;
    GeneralScript::chooseSkill2 = -1;
    GeneralScript::chooseSkill3 = -1;
}

void GameManager::OnOffScriptMapTraps(bool val) {
    if (!mapGame) return;
    if (MapTraps* traps = hazardController(*mapGame, GeneralScript::chooseMaps)) traps->setEnabled(val);
}

} // namespace ta
