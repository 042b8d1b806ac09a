#include "battle/GameManagerBackground.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/Tags.h"

namespace ta {

std::span<const Ref<Transform>> GameManagerBackground::targetList() const { return targetTank; }

// The draws come in a fixed order (spawn points, the player's template, then each tank's), so a
// seed gives one demo.
void GameManagerBackground::start() {
    if (prefabMaps.empty() || !maps) {
        Log::error("battle", "the start scene has no arena templates or no arena parent for its demo");
        return;
    }
    clearContainers();
    placeArena(prefabMaps[0]);
    drawSpawnIndices();
    spawnIdlePlayer();
    spawnDemoTanks();
}

void GameManagerBackground::onDestroy() {
    ArenaBattle::onDestroy();
    if (instance.get() == this) instance.reset();
}

// Hidden at once and gone at the frame's end, so nothing old stands among the new tanks.
void GameManagerBackground::clearContainers() {
    for (const Ref<GameObject>* container : {&competitorNT, &assetsNT})
        if (*container) engine().destroyChildren((*container)->transform(), true);
}

// Never woken: an inactive player's tank takes no part, and no component of it announces itself.
void GameManagerBackground::spawnIdlePlayer() {
    const int type = Random::range(0, kCompetitorTemplates);
    if (type >= static_cast<int>(m_TankPrefabPlayer.size()) || !tankPlayerNT || !positionPlayer) {
        Log::warn("battle", "the demo has no player tank template {} or no place for it", type);
        return;
    }
    const Transform& at = positionPlayer->transform();
    engine().build([&] {
        GameObject* tank = engine().instantiate(m_TankPrefabPlayer[static_cast<size_t>(type)], at.position(),
                                                at.rotation(), &tankPlayerNT->transform());
        tank->setActive(false);
    });
}

void GameManagerBackground::spawnDemoTanks() {
    const int points[kDemoTanks] = {spawnPP, spawnP1, spawnP2, spawnP3};
    for (int k = 0; k < kDemoTanks; ++k) {
        Transform* at = demoSpawnPoint(points[k]);
        if (!at) {
            Log::error("battle", "the demo's spawn group has no point {}", points[k]);
            continue;
        }
        const int type = Random::range(0, kCompetitorTemplates);
        GameObject* tank = spawnCompetitor(*at, type, Tags::kCompetitorMode0);
        // In container order, the old tanks being gone.
        targetTank[static_cast<size_t>(k)] = tank ? &tank->transform() : nullptr;
    }
}

Transform* GameManagerBackground::demoSpawnPoint(int index) const {
    if (SpawnPoint.empty() || !SpawnPoint.front()) return nullptr;
    return SpawnPoint.front()->transform().child(index);
}

} // namespace ta
