#include "projectiles/BlastRules.h"
#include "projectiles/ShotBy.h"

#include "combat/HitTarget.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "state/Tags.h"

namespace ta {

namespace {

enum class Side { None, Player, Competitor };

// The side a struck tag belongs to; only bodies with that same tag are damaged.
Side sideOf(const std::string& struckTag, const BlastPairs& pairs) {
    if (pairs.player && struckTag == Tags::kPlayer) return Side::Player;
    if (pairs.deathmatch && struckTag == Tags::kCompetitorMode1) return Side::Competitor;
    if (pairs.campaign && struckTag == Tags::kCompetitorMode2) return Side::Competitor;
    return Side::None;
}

} // namespace

void BlastRules::forEachBody(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                             const std::function<void(Collider&, Rigidbody&)>& visit) {
    // Destruction waits for the end of the frame, so every collider found outlives this walk even
    // when a hit kills its tank.
    for (Collider* collider : Physics::overlapSphere(centre, radius, layerMask))
        if (Rigidbody* body = collider->getComponent<Rigidbody>()) visit(*collider, *body);
}

std::vector<BlastHit> BlastRules::strike(const Collider& struck, const Blast& blast) {
    std::vector<BlastHit> hits;
    const Rigidbody* struckBody = struck.attachedRigidbody();
    ShotBy::noteStrike(blast.cause, struckBody ? struckBody->gameObject() : struck.gameObject());
    const std::string& struckTag = struck.gameObject().tag();
    const Side side = sideOf(struckTag, blast.pairs);
    if (side == Side::None) return hits;  // ground, walls, stones, tanks of no side
    // Only colliders of the struck side can be hurt: the query passes over the rest (shells,
    // scenery) before any exact test, and what it returns is in the order it would have been.
    const ColliderFilter ofStruckSide = [&struckTag](const Collider& c) { return c.gameObject().tag() == struckTag; };
    for (Collider* collider : Physics::overlapSphere(blast.centre, blast.radius, blast.layerMask,
                                                     QueryTriggers::Collide, ofStruckSide)) {
        GameObject& tank = collider->gameObject();
        if (!tank.getComponent<Rigidbody>()) continue;
        HitTarget* target = tank.getComponent<HitTarget>();
        if (!target) {
            // The player's detached turret carries the tag too but has no health.
            Log::trace("shells", "blast skips \"{}\": no health", tank.name());
            continue;
        }
        const bool player = side == Side::Player;
        const int damage = player ? blast.playerDamage : blast.competitorDamage;
        hits.push_back({&tank, player, ShieldRules::hit(*target, damage, blast.cause)});
    }
    return hits;
}

Blast BlastRules::around(Transform& shell, float radius, std::uint32_t layerMask, int playerDamage, int competitorDamage) {
    Blast blast;
    blast.centre = shell.position();
    blast.radius = radius;
    blast.layerMask = layerMask;
    blast.playerDamage = playerDamage;
    blast.competitorDamage = competitorDamage;
    blast.cause = &shell;
    return blast;
}

bool BlastRules::damageStone(const Collider& struck, int damage) {
    if (!struck.gameObject().compareTag(Tags::kBrokenHealthTerrain)) return false;
    if (auto* stone = struck.gameObject().getComponent<HitTarget>()) stone->takeHit(damage, nullptr);
    else Log::warn("shells", "stone \"{}\" has no health", struck.gameObject().name());
    return true;
}

bool BlastRules::breakTerrain(const Collider& struck) {
    if (!struck.gameObject().compareTag(Tags::kBrokenTerrain)) return false;
    struck.engine().destroy(&struck.gameObject());
    return true;
}

bool BlastRules::isTemplateCompetitor(const std::string& tag) {
    for (const char* t : Tags::kTemplateCompetitors)
        if (tag == t) return true;
    return false;
}

} // namespace ta
