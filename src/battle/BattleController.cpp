/*
 * Holds the battle steps that derived controllers call from their own code. Building an arena sets
 * mapGame, chooseMaps and cam; chooseMaps then selects both the spawn group and the hazard
 * controller, so spawning belongs after the build. Skill slots, counters and the chosen tank are
 * shared through GeneralScript, while spawn indices and timers are members. GameLoop runs the
 * virtual round steps as a sequence, and the two frame steps time the spawn marker and the skill
 * choice beside it.
 */
#include "battle/BattleController.h"

#include <algorithm>

#include "ai/CompetitorHealth.h"
#include "battle/CameraControl.h"
#include "maps/MapTraps.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "player/PlayerSkills.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {

namespace {
constexpr int kArenaKinds = 7;

// Turns an empty reference into a null transform, so the container getters and the arrival effect
// need no check of their own.
Transform* transformOf(const Ref<GameObject>& object) { return object ? &object->transform() : nullptr; }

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

// An empty slot holds -1, so a skill with id 0 counts as filled.
bool BattleController::slotsFilled() {
    return GeneralScript::chooseSkill1 != -1 && GeneralScript::chooseSkill2 != -1 && GeneralScript::chooseSkill3 != -1;
}

// ---------------------------------------------------------------------------------------------
// The battle seam
// ---------------------------------------------------------------------------------------------
Transform* BattleController::playerTankContainer() const { return transformOf(tankPlayerNT); }

Transform* BattleController::competitorContainer() const { return transformOf(competitorNT); }

Camera* BattleController::arenaCamera() const { return cam.get(); }

// The rig of the arena built last, as the arena's camera is.
void BattleController::shakeCamera() {
    if (CameraControl* rig = CameraControl::Instance()) rig->Shake();
}

GameObject* BattleController::fireButton() const { return btnShoot.get(); }

GameObject* BattleController::effectsContainer() const { return assetsNT.get(); }

// ---------------------------------------------------------------------------------------------
// The arena
// ---------------------------------------------------------------------------------------------
void BattleController::bindBackRequest() {
    // The callback is stored in the engine and can outlive this controller, so it holds a Ref that
    // is tested at the call instead of a bare this.
    engine().onBackRequested = [self = Ref<BattleController>(this)] {
        if (self) self->ClickBackStartGame();
    };
}

// These counters are static and survive a change of scene; without the reset a battle would start
// with the numbers of the last one.
void BattleController::resetBattleCounters() {
    GeneralScript::pointKills = 0;
    GeneralScript::pointAssits = 0;
    GeneralScript::timesUseSkills = 0;
    GeneralScript::competitorSkillUses = 0;
    GeneralScript::killInARow = 0;
}

void BattleController::buildArena(const Prefab& arena, bool disableHazards) {
    // mapGame has to be set first, since both of the following steps read it.
    mapGame = engine().instantiate(arena, &maps->transform());
    identifyArena(disableHazards);
    takeArenaCamera();
}

// The kind comes from the name of the arena's first child: "map3" gives kind 2. A name outside
// map1 to map7 leaves chooseMaps as it was and switches no hazards off.
void BattleController::identifyArena(bool disableHazards) {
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

void BattleController::takeArenaCamera() {
    GameObject* arena = mapGame.get();
    Transform* rig = arena ? arena->transform().child(1) : nullptr;
    Transform* camObject = rig ? rig->child(0) : nullptr;
    // cam is overwritten even when the path breaks off, so a camera of an earlier arena is not
    // kept.
    cam = camObject ? camObject->gameObject().getComponent<Camera>() : nullptr;
    if (!cam) Log::warn("battle", "the arena has no camera at its second child's first child");
}

// Finds the controller through chooseMaps, so it acts on the kind set last. Nothing happens before
// an arena is built or when the arena lacks that kind's component.
void BattleController::OnOffScriptMapTraps(bool val) {
    if (!mapGame) return;
    if (MapTraps* traps = hazardController(*mapGame, GeneralScript::chooseMaps)) traps->setEnabled(val);
}

void BattleController::readOwnedSkills() {
    ProgressFile::current().read(game);
    listSkillAccept.clear();
    // A true isLock puts the skill into the list, so here the flag marks a skill that may be
    // drawn, not one that is barred.
    for (const skillInfor& s : game.skillInfor)
        if (s.isLock) listSkillAccept.push_back(s.id);
}

// ---------------------------------------------------------------------------------------------
// Skill choice and the spawn marker
// ---------------------------------------------------------------------------------------------
void BattleController::stepSpawnMarker(float dt) {
    if (!checkStopTarget) return;
    timeStopTarget += dt;
    if (timeStopTarget < kSpawnMarkerSeconds) return;
    timeStopTarget = 0;
    // The marker is found again through spawnPP, so the indices must not be redrawn while it
    // shows, or the old marker would stay visible.
    if (Transform* p = spawnPoint(spawnPP))
        if (Transform* marker = p->child(0)) marker->gameObject().setActive(false);
    checkStopTarget = false;
}

// When the 5 s run out the battle starts and the automatic choice fills the slots in that frame.
void BattleController::stepSkillChoice(float dt) {
    // Nothing in this step closes the panel. If it stayed active after StartGamePlay, the phase
    // would run again, and with full slots on the very next frame.
    if (chooseSkills && chooseSkills->activeSelf()) {
        timeRunGame += dt;
        // Time is tested before full slots. When both hold in one frame the automatic path runs,
        // which changes nothing then, as it touches only slots at -1.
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
        // One draw fills every slot it can; with fewer than three owned skills the rest stay
        // empty for good, and the slots open with those disabled.
        if (PlayerSkills* skills = PlayerSkills::Instance()) skills->Open();
        checkAutoChooseSk = false;
    }
}

// Keeps the slots that are already filled. With owned ids 2 and 5 and the first slot at 5, the
// second becomes 2; no id is left for the third, which stays at -1.
void BattleController::AutoChooseSkill() {
    const int n = static_cast<int>(listSkillAccept.size());
    if (n == 0) return;
    // Relies on the integer range leaving out its upper bound: an index of n would read past the
    // end of the list.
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
        // The first slot is passed twice because it is the only one this draw is compared with.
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

// ---------------------------------------------------------------------------------------------
// Spawning
// ---------------------------------------------------------------------------------------------
void BattleController::drawSpawnIndices() {
    spawnPP = Random::range(0, kSpawnPoints);
    do spawnP1 = Random::range(0, kSpawnPoints);
    while (spawnP1 == spawnPP);
    do spawnP2 = Random::range(0, kSpawnPoints);
    while (spawnP2 == spawnPP || spawnP2 == spawnP1);
    // At this point three of the four points are taken: after 2, 0 and 3 only 1 can end the loop.
    // With kSpawnPoints below 4 it would never end.
    do spawnP3 = Random::range(0, kSpawnPoints);
    while (spawnP3 == spawnPP || spawnP3 == spawnP1 || spawnP3 == spawnP2);
}

// Null when chooseMaps is outside the list or its entry is empty. Kinds count from 0, so "map3"
// uses SpawnPoint[2].
Transform* BattleController::spawnGroup() const {
    const int kind = GeneralScript::chooseMaps;
    if (kind < 0 || kind >= static_cast<int>(SpawnPoint.size()) || !SpawnPoint[static_cast<size_t>(kind)]) return nullptr;
    return &SpawnPoint[static_cast<size_t>(kind)]->transform();
}

Transform* BattleController::spawnPoint(int index) const {
    Transform* group = spawnGroup();
    return group ? group->child(index) : nullptr;
}

void BattleController::showSpawnMarker() {
    if (Transform* p = spawnPoint(spawnPP))
        if (Transform* marker = p->child(0)) marker->gameObject().setActive(true);
    // Lets stepSpawnMarker begin counting towards hiding the marker.
    checkStopTarget = true;
}

void BattleController::placeArrivalEffect(const Transform& at) {
    if (!prefabsTankAppear) return;
    engine().instantiate(prefabsTankAppear, at.position(), at.rotation(), transformOf(assetsNT));
}

// Returns null, with an error logged, for a type outside the template list and also when
// tankPlayerNT is unset.
GameObject* BattleController::spawnPlayer(const Transform& at) {
    const int type = GeneralScript::chooseTanks;
    if (type < 0 || type >= static_cast<int>(m_TankPrefabPlayer.size()) || !tankPlayerNT) {
        Log::error("battle", "no player tank template {}", type);
        return nullptr;
    }
    return engine().instantiate(m_TankPrefabPlayer[static_cast<size_t>(type)], at.position(), at.rotation(),
                                &tankPlayerNT->transform());
}

// True says only that the spawn point exists. If spawnPlayer fails the result is still true and
// the tank handed back is null, so a caller that needs the tank must test the pointer.
bool BattleController::spawnPlayerAtMarker(bool arrivalEffect, GameObject** player) {
    Transform* at = spawnPoint(spawnPP);
    if (!at) {
        Log::error("battle", "arena kind {} has no spawn group of four points", GeneralScript::chooseMaps);
        return false;
    }
    showSpawnMarker();
    if (arrivalEffect) placeArrivalEffect(*at);
    GameObject* tank = spawnPlayer(*at);
    if (player) *player = tank;
    return true;
}

GameObject* BattleController::spawnCompetitor(const Transform& at, int t, const char* tag,
                                              const std::function<void(GameObject& tank)>& prepare) {
    // Checked before the build, because the lambda indexes the templates and uses competitorNT
    // without a test.
    if (t < 0 || t >= static_cast<int>(m_TankPrefab.size()) || !competitorNT) {
        Log::error("battle", "no competitor tank template {}", t);
        return nullptr;
    }
    GameObject* tank = nullptr;
    // Tag, number and place the tank before any of its components wakes.
    engine().build([&] {
        tank = engine().instantiate(m_TankPrefab[static_cast<size_t>(t)], at.position(), at.rotation());
        tank->setTag(tag);
        if (auto* health = tank->getComponent<CompetitorHealth>()) health->idTank = t;
        if (prepare) prepare(*tank);
        // Parented last, so the tank joins the competitor container only after its tag, its number
        // and the caller's own setup are in place.
        tank->transform().setParent(&competitorNT->transform());
    });
    // Straight onto the spawn point, not along a path; after the build, once the agent is awake.
    if (auto* agent = tank->getComponent<NavMeshAgent>()) agent->warp(at.position());
    return tank;
}

// ---------------------------------------------------------------------------------------------
// Rounds
// ---------------------------------------------------------------------------------------------
Sequence BattleController::GameLoop() {
    co_await RoundStarting();
    co_await RoundPlaying();
    co_await RoundEnding();
    // Nothing in this class raises m_RoundNumber, so the derived round steps must, or the rounds
    // would repeat without end. With m_NumRoundsToWin at 3, numbers 1 and 2 lead to another round
    // and 3 to the result.
    if (m_RoundNumber < m_NumRoundsToWin) {
        Log::debug("battle", "case 2 ");
        // The next round runs in a new sequence and this one ends, so waiting for the first
        // sequence does not cover the later rounds.
        startSequence(GameLoop());
    } else {
        Log::debug("battle", "case 1 ");
        ShowResultGame();
    }
}

std::string BattleController::EndMessage() const { return youWinOrLose ? "YOU WIN" : "YOU LOSE"; }

// ---------------------------------------------------------------------------------------------
// Tanks on and off, leaving
// ---------------------------------------------------------------------------------------------
void BattleController::EnableTankControl() {
    for (const Ref<GameObject>* c : {&tankPlayerNT, &competitorNT})
        if (*c)
            for (Transform* t : (*c)->transform().children()) t->gameObject().setActive(true);
}

// Deactivates the tank objects themselves, not just a component on them. EnableTankControl finds
// them through the same containers, so they must stay parented there in between.
void BattleController::DisableTankControl() {
    for (const Ref<GameObject>* c : {&tankPlayerNT, &competitorNT})
        if (*c)
            for (Transform* t : (*c)->transform().children()) t->gameObject().setActive(false);
}

// Destroys the children but keeps the container, so later tanks can still be parented to it.
void BattleController::clearChildren(const Ref<GameObject>& container) {
    if (!container) return;
    for (Transform* k : container->transform().children()) engine().destroy(&k->gameObject());
}

void BattleController::ClickBackStartGame() {
    // When checkSoundOnOff is set, leaving turns the sound back on; clearing the flag first makes
    // that happen once.
    if (checkSoundOnOff) {
        checkSoundOnOff = false;
        GeneralScript::onOffSound = true;
    }
    Log::debug("battle", "back start game scene ");
    engine().scenes().loadScene("StartScene");
    GeneralScript::clearSkillEffects();
    // The slots are static: left filled, they would end the next battle's choice phase on its
    // first frame, through slotsFilled in stepSkillChoice.
    GeneralScript::chooseSkill1 = -1;
    GeneralScript::chooseSkill2 = -1;
    GeneralScript::chooseSkill3 = -1;
}

} // namespace ta
