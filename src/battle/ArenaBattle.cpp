/*
 * Builds the arena of a battle and puts tanks into it. The arena's kind, 0 to 6, is kept in
 * GeneralScript::chooseMaps and decides both which hazard controller is switched and which group
 * of spawn points is used, so it must be set before either is asked for. The battle publishes
 * itself when it wakes and withdraws when destroyed; in between, its containers and camera are
 * reached through accessors that may return null.
 */
#include "battle/ArenaBattle.h"

#include <string>

#include "ai/CompetitorHealth.h"
#include "battle/CameraControl.h"
#include "maps/ArenaHazards.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
constexpr int kArenaKinds = 7;

// An unset reference gives a null transform, so optional containers can be passed on without a
// check at each call.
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

// ---------------------------------------------------------------------------------------------
// The battle seam
// ---------------------------------------------------------------------------------------------
void ArenaBattle::awake() { publish(*this); }

void ArenaBattle::onDestroy() { withdraw(); }

Transform* ArenaBattle::playerTankContainer() const { return transformOf(tankPlayerNT); }

Transform* ArenaBattle::competitorContainer() const { return transformOf(competitorNT); }

Camera* ArenaBattle::arenaCamera() const { return cam.get(); }

// The rig of the arena built last, as the arena's camera is.
void ArenaBattle::shakeCamera() {
    if (CameraControl* rig = CameraControl::Instance()) rig->Shake();
}

// There is no button to give here, so callers must expect null.
GameObject* ArenaBattle::fireButton() const { return nullptr; }

GameObject* ArenaBattle::effectsContainer() const { return assetsNT.get(); }

// ---------------------------------------------------------------------------------------------
// The arena
// ---------------------------------------------------------------------------------------------
void ArenaBattle::buildArena(const Prefab& arena, bool disableHazards) {
    mapGame = engine().instantiate(arena, &maps->transform());
    identifyArena(disableHazards);
    takeArenaCamera();
}

// Unlike buildArena, this leaves chooseMaps and the hazards as they are, so the kind must already
// be right for the spawn points to match the arena.
void ArenaBattle::placeArena(const Prefab& arena) {
    mapGame = engine().instantiate(arena, &maps->transform());
    takeArenaCamera();
}

// The kind comes from the name of the arena's first child: "map3" gives kind 2. With any other
// name, or with no child, chooseMaps keeps its earlier value and no hazards are switched off.
void ArenaBattle::identifyArena(bool disableHazards) {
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

void ArenaBattle::takeArenaCamera() {
    GameObject* arena = mapGame.get();
    Transform* rig = arena ? arena->transform().child(1) : nullptr;
    Transform* camObject = rig ? rig->child(0) : nullptr;
    // Assigned even when nothing is found, so the camera of an earlier arena is not kept by
    // mistake; the battle goes on with a warning.
    cam = camObject ? camObject->gameObject().getComponent<Camera>() : nullptr;
    if (!cam) Log::warn("battle", "the arena has no camera at its second child's first child");
}

// Goes by chooseMaps and not by the arena's name, so it has an effect only while the two agree.
void ArenaBattle::OnOffScriptMapTraps(bool val) {
    if (!mapGame) return;
    if (MapTraps* traps = hazardController(*mapGame, GeneralScript::chooseMaps)) traps->setEnabled(val);
}

// ---------------------------------------------------------------------------------------------
// Spawning
// ---------------------------------------------------------------------------------------------
void ArenaBattle::drawSpawnIndices() {
    // Each index is drawn again until it differs from those before it: with spawnPP at 2, a
    // spawnP1 of 2 is thrown away and a 0 is kept. The range must hold at least four values, or
    // the last loop would never end.
    spawnPP = Random::range(0, kSpawnPoints);
    do spawnP1 = Random::range(0, kSpawnPoints);
    while (spawnP1 == spawnPP);
    do spawnP2 = Random::range(0, kSpawnPoints);
    while (spawnP2 == spawnPP || spawnP2 == spawnP1);
    do spawnP3 = Random::range(0, kSpawnPoints);
    while (spawnP3 == spawnPP || spawnP3 == spawnP1 || spawnP3 == spawnP2);
}

Transform* ArenaBattle::spawnGroup() const {
    const int kind = GeneralScript::chooseMaps;
    // The sign is checked before the cast, since a negative kind would become a huge index. An
    // unfilled entry also gives null, which spawnPoint passes on.
    if (kind < 0 || kind >= static_cast<int>(SpawnPoint.size()) || !SpawnPoint[static_cast<size_t>(kind)]) return nullptr;
    return &SpawnPoint[static_cast<size_t>(kind)]->transform();
}

Transform* ArenaBattle::spawnPoint(int index) const {
    Transform* group = spawnGroup();
    return group ? group->child(index) : nullptr;
}

void ArenaBattle::placeArrivalEffect(const Transform& at) {
    if (!prefabsTankAppear) return;
    engine().instantiate(prefabsTankAppear, at.position(), at.rotation(), transformOf(assetsNT));
}

GameObject* ArenaBattle::spawnCompetitor(const Transform& at, int t, const char* tag,
                                         const std::function<void(GameObject& tank)>& prepare) {
    // Checked before anything is created, so a failure leaves no half-made tank behind; the caller
    // must test for null.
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
        // The callback finds the tank already tagged, numbered and placed, and can still change
        // all of that before the components wake.
        if (prepare) prepare(*tank);
        tank->transform().setParent(&competitorNT->transform());
    });
    // Straight onto the spawn point, not along a path; after the build, once the agent is awake.
    if (auto* agent = tank->getComponent<NavMeshAgent>()) agent->warp(at.position());
    return tank;
}

} // namespace ta
