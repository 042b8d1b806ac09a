#include "projectiles/BlastRules.h"

#include "ai/CompetitorHealth.h"
#include "maps/HealthStones.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/TankHealth.h"

namespace ta {

namespace {

enum class Side { None, Player, Competitor };

Side sideOf(const std::string& struckTag, const std::string& bodyTag, const BlastPairs& pairs) {
    if (struckTag != bodyTag) return Side::None;
    if (pairs.player && bodyTag == BlastRules::kPlayerTag) return Side::Player;
    if (pairs.deathmatch && bodyTag == BlastRules::kDeathmatchTag) return Side::Competitor;
    if (pairs.campaign && bodyTag == BlastRules::kCampaignTag) return Side::Competitor;
    return Side::None;
}

} // namespace

void BlastRules::forEachBody(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                             const std::function<void(Collider&, Rigidbody&)>& visit) {
    // Refs, because a hit can destroy a tank (and so its colliders) before the walk ends.
    std::vector<Ref<Collider>> found;
    for (Collider* c : Physics::overlapSphere(centre, radius, layerMask)) found.emplace_back(c);
    for (const Ref<Collider>& ref : found) {
        Collider* collider = ref.get();
        if (!collider) continue;
        Rigidbody* body = collider->getComponent<Rigidbody>();
        if (!body) continue;
        visit(*collider, *body);
    }
}

std::vector<BlastHit> BlastRules::strike(const Collider& struck, const Blast& blast) {
    std::vector<BlastHit> hits;
    const std::string struckTag = struck.gameObject().tag();
    if (sideOf(struckTag, struckTag, blast.pairs) == Side::None) return hits;  // ground, walls, stones
    forEachBody(blast.centre, blast.radius, blast.layerMask, [&](Collider&, Rigidbody& body) {
        GameObject& tank = body.gameObject();
        switch (sideOf(struckTag, tank.tag(), blast.pairs)) {
        case Side::Player:
            if (auto* health = tank.getComponent<TankHealth>())
                hits.push_back({&tank, true, ShieldRules::hitPlayer(*health, blast.playerDamage)});
            else
                // The player's detached turret carries the tag too but has no health.
                Log::debug("shells", "blast skips \"{}\": no TankHealth", tank.name());
            break;
        case Side::Competitor:
            if (auto* health = tank.getComponent<CompetitorHealth>())
                hits.push_back({&tank, false, ShieldRules::hitCompetitor(*health, blast.competitorDamage, blast.cause)});
            else
                Log::debug("shells", "blast skips \"{}\": no CompetitorHealth", tank.name());
            break;
        case Side::None: break;
        }
    });
    return hits;
}

bool BlastRules::damageStone(const Collider& struck, int damage) {
    if (!struck.gameObject().compareTag(kStoneTag)) return false;
    if (auto* stone = struck.gameObject().getComponent<HealthStones>()) stone->TakeDamage(damage);
    else Log::warn("shells", "stone \"{}\" has no HealthStones", struck.gameObject().name());
    return true;
}

bool BlastRules::breakTerrain(const Collider& struck) {
    if (!struck.gameObject().compareTag(kBreakableTag)) return false;
    struck.engine().destroy(&struck.gameObject());
    return true;
}

} // namespace ta
