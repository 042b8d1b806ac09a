/*
 * Builds a roster of raw, non-owning pointers for the requested battle kind: the deathmatch one is
 * read from GameManager here, the other two come from the installed source functions, and a
 * missing controller or source gives an empty roster.
 */
#include "ai/BattleRoster.h"

#include "battle/GameManager.h"
#include "platform/GameObject.h"

namespace ta {

namespace {
Transform* transformOf(const Ref<GameObject>& o) { return o ? &o->transform() : nullptr; }

BattleRoster deathmatch() {
    BattleRoster r;
    GameManager* gm = GameManager::Instance();
    if (!gm) return r;
    r.tankPlayerNT = transformOf(gm->tankPlayerNT);
    r.competitorNT = transformOf(gm->competitorNT);
    // Nulls are kept, so an entry's index matches the manager's list.
    for (const Ref<Transform>& t : gm->targetTank) r.targetTank.push_back(t.get());
    return r;
}
} // namespace

Transform* BattleRoster::playerTank() const { return tankPlayerNT ? tankPlayerNT->child(0) : nullptr; }

BattleRoster BattleRoster::forMode(int mode) {
    switch (mode) {
    case 0: return background ? background() : BattleRoster{};
    case 1: return deathmatch();
    case 2: return campaign ? campaign() : BattleRoster{};
    default: return {};
    }
}

} // namespace ta
