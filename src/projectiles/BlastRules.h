// The tag-matched blast, written once for every exploding object: a blast damages only the tanks
// in its radius whose tag equals the tag of the collider it struck, each through shield absorption,
// with the full damage whatever the distance.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Ref.h"
#include "projectiles/ShieldRules.h"

namespace ta {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Which struck-tag / body-tag pairs a blast damages.
struct BlastPairs {
    bool player = true;      // "Player" struck, "Player" body
    bool deathmatch = true;  // "CompetitorMode1" with "CompetitorMode1"
    bool campaign = true;    // "CompetitorMode2" with "CompetitorMode2"
};

struct Blast {
    glm::vec3 centre{0.0f};
    float radius = 5.0f;
    std::uint32_t layerMask = 0xFFFFFFFFu;
    int playerDamage = 0;
    int competitorDamage = 0;
    // The projectile, passed to the competitors' damage entry: its tag decides the player's credit.
    Transform* cause = nullptr;
    BlastPairs pairs;
};

// One tank the blast reached, with what its damage entry received.
struct BlastHit {
    Ref<GameObject> tank;
    bool player = false;
    HitCalls calls;
};

class BlastRules {
public:
    // Damages the tanks of the struck collider's side inside the blast. Every collider the query
    // returns counts once, so a tank with two colliders in range is hit twice.
    static std::vector<BlastHit> strike(const Collider& struck, const Blast& blast);
    // A blast centred on the shell, which is its cause, hitting every side.
    static Blast around(Transform& shell, float radius, std::uint32_t layerMask, int playerDamage, int competitorDamage);
    // Calls `visit` with each collider in range that has a rigid body on its own object, in the
    // query's order; the rest are skipped.
    static void forEachBody(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                            const std::function<void(Collider&, Rigidbody&)>& visit);

    // A destructible stone struck takes `damage`; anything else is left alone. True on a stone.
    static bool damageStone(const Collider& struck, int damage);
    // A breakable scenery piece struck is removed. True when it was one.
    static bool breakTerrain(const Collider& struck);
    // True for "Competitor1".."Competitor3", the tags template data gives some competitors.
    static bool isTemplateCompetitor(const std::string& tag);
};

} // namespace ta
