/*
 * Builds a single arena under a plain root, with the battle mode set first so that it is already
 * in force when the arena is created.
 */
#include "content/HazardRangeScene.h"

#include "content/ArenaCatalog.h"
#include "platform/Engine.h"
#include "state/BattleMode.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
void buildHazardRange(Engine& engine) {
    // Run as a deathmatch would: its damages and untagged objects.
    GeneralScript::setMode(BattleMode::Deathmatch);
    GameObject* root = engine.createObject(HazardRangeScene::kName);
    // A negative pinned value means no arena is pinned: -1 gives arena 0, while 3 gives arena 3.
    const int kind = ArenaCatalog::pinnedArena() >= 0 ? ArenaCatalog::pinnedArena() : 0;
    engine.instantiate(ArenaCatalog::arena(kind), &root->transform());
}
} // namespace

SceneDefinition HazardRangeScene::definition() {
    SceneDefinition def;
    def.name = kName;
    def.buildIndex = 101;
    def.stages.push_back(buildHazardRange);
    return def;
}

} // namespace ta
