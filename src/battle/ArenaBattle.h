// What every battle shares, with or without a player: the containers, the arena with its camera
// and hazard switch, the spawn draws and the competitors' spawn, and the battle seam over them,
// published from the controller's creation to its end. The deathmatch and the campaign level
// (through BattleController) and the demo battle behind the start menu derive from it.
#pragma once
#include <functional>
#include <span>
#include <vector>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "state/BattleSeam.h"

namespace ta {

class Camera;
class Transform;

class ArenaBattle : public Component, public BattleSeam {
public:
    static constexpr int kSpawnPoints = 4;
    static constexpr int kCompetitorTemplates = 10;

    // --- scene data ---
    Ref<GameObject> maps;
    Ref<Camera> cam;
    Ref<GameObject> tankPlayerNT, competitorNT, assetsNT;
    std::vector<Prefab> m_TankPrefabPlayer;
    std::vector<Prefab> m_TankPrefab;
    std::vector<Ref<GameObject>> SpawnPoint;  // one spawn group per arena, by chooseMaps
    std::vector<Prefab> prefabMaps;
    Prefab prefabsTankAppear;

    // --- the arena and the spawn draws ---
    Ref<GameObject> mapGame;
    int spawnPP = -1, spawnP1 = -1, spawnP2 = -1, spawnP3 = -1;

    void OnOffScriptMapTraps(bool val);

    // --- the battle seam ---
    Transform* playerTankContainer() const override;
    Transform* competitorContainer() const override;
    std::span<const Ref<Transform>> targetList() const override = 0;
    Camera* arenaCamera() const override;
    void shakeCamera() override;
    // A battle without a player has no fire button.
    GameObject* fireButton() const override;
    GameObject* effectsContainer() const override;

    // The controller is the running battle from its creation to its end.
    void awake() override;
    void onDestroy() override;

protected:
    // Builds `arena` under `maps` as mapGame, names chooseMaps after its first child, takes its
    // camera; the hazard controller of a recognised arena is switched off when asked.
    void buildArena(const Prefab& arena, bool disableHazards);
    // The same without identifying the arena: chooseMaps and the hazard controller stay as they are.
    void placeArena(const Prefab& arena);

    // Four distinct spawn indices into spawnPP, spawnP1, spawnP2, spawnP3.
    void drawSpawnIndices();
    Transform* spawnGroup() const;
    Transform* spawnPoint(int index) const;
    void placeArrivalEffect(const Transform& at);
    // Competitor template t at the spawn point, tagged and set up by `prepare` before any of its
    // components wakes, then put straight onto the point (a warp, not a path).
    GameObject* spawnCompetitor(const Transform& at, int t, const char* tag,
                                const std::function<void(GameObject& tank)>& prepare = {});

private:
    void identifyArena(bool disableHazards);
    void takeArenaCamera();
};

} // namespace ta
