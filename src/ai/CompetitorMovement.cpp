/*
 * Drives a computer-controlled tank: it chooses someone to chase, wanders to random points around
 * them and keeps its cannon turned towards them. fixedUpdate runs two countdowns, one for a new
 * target and one for a new path, then follows the path one step and aims. The navigation agent
 * only plans paths; the tank moves its own transform and pulls the agent along. randomTank and
 * listPositionToMove carry the choices from one step to the next, and start must have found the
 * agent and the cannon before there is any driving or aiming.
 */
#include "ai/CompetitorMovement.h"

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "ai/NavigationStopwatch.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "player/TankHealth.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta {

namespace {
// Null when no battle is current, so callers must check it.
Transform* competitorContainer() {
    BattleSeam* battle = BattleSeam::current();
    return battle ? battle->competitorContainer() : nullptr;
}

// The rotation that turns `from` by `fraction` of the way to looking along `direction` flattened
// onto the ground; `from` itself when there is no horizontal direction.
glm::quat turnedTowards(const glm::quat& from, glm::vec3 direction, float fraction) {
    // Dropping the height leaves a turn about the vertical axis, so a higher or lower goal does
    // not tilt the tank.
    direction.y = 0;
    // Normalising a vector of almost no length would give an unusable rotation, as when the goal
    // lies straight above.
    if (glm::dot(direction, direction) < 1e-10f) return from;
    // Each call covers a share of the angle still left, so turning slows as it nears the goal.
    // With a fraction of 0.1, 90 degrees away becomes 81, then 72.9.
    return glm::slerp(from, lookRotation(glm::normalize(direction)), fraction);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Start
// ---------------------------------------------------------------------------------------------
void CompetitorMovement::start() {
    // Comes before the lists are collected, because GetRandomNewTank falls back on player.
    if (GameObject* p = engine().findWithTag(Tags::kPlayer)) {
        player = &p->transform();
        transTanks.emplace_back(player.get());
        playerHealth = p->getComponent<TankHealth>();
    }
    agent_ = getComponent<NavMeshAgent>();
    if (agent_) {
        // Both switched off because followPath and FaceTarget set the transform themselves; the
        // agent would otherwise move and turn the same tank.
        agent_->updatePosition = false;
        agent_->updateRotation = false;
        // Starts from the present count, so that warps made before now do not cause a replan.
        warpsSeen_ = agent_->warpCount();
    }
    competitorHealth = getComponent<CompetitorHealth>();
    if (auto* cannon = getComponentInChildren<CompetitorShooting>(true)) aimer = &cannon->transform();
    if (GeneralScript::isMode(BattleMode::Deathmatch)) collectDeathmatchTanks();
    else if (GeneralScript::isMode(BattleMode::Demo)) collectBackgroundTanks();
    // The first fixedUpdate takes its time step off this zero and falls below it, so a path is
    // planned at once.
    delayTimeTakeNewPosition = 0;
    listPositionToMove.clear();
}

void CompetitorMovement::collectDeathmatchTanks() {
    Transform* competitorNT = competitorContainer();
    if (!competitorNT) return;
    const std::vector<Transform*> competitors = competitorNT->children();
    for (Transform* c : competitors) transTanks.emplace_back(c);
    // Each newcomer re-rolls the targets of every competitor already there.
    for (Transform* c : competitors)
        if (auto* other = c->gameObject().getComponent<CompetitorMovement>()) other->GetRandomNewTank();
}

// Unlike in a deathmatch, only competitors that share this tank's name choose again; the others
// keep their targets.
void CompetitorMovement::collectBackgroundTanks() {
    Transform* competitorNT = competitorContainer();
    if (!competitorNT) return;
    const std::vector<Transform*> competitors = competitorNT->children();
    for (Transform* c : competitors) transTanks.emplace_back(c);
    for (Transform* c : competitors)
        if (c->gameObject().name() == gameObject().name())
            if (auto* same = c->gameObject().getComponent<CompetitorMovement>()) same->GetRandomNewTank();
}

// ---------------------------------------------------------------------------------------------
// Targets
// ---------------------------------------------------------------------------------------------
void CompetitorMovement::GetRandomNewTank() {
    Transform* pick = nullptr;
    if (BattleModeRules::current().competitorsFight) {
        Transform* competitorNT = competitorContainer();
        if (competitorNT && competitorNT->childCount() > 0)
            pick = competitorNT->child(Random::range(0, competitorNT->childCount()));
    }
    // A draw that hits nobody, the tank itself or an inactive tank becomes the player. With four
    // active competitors, this one among them, one draw in four goes to the player that way.
    if (!pick || pick == &transform() || !pick->gameObject().activeSelf()) pick = player.get();
    randomTank = pick;
}

// Everyone this tank may chase in battle kind `id`, itself left out. The player is a single entry,
// so beside three other competitors it is one choice in four. Empty when no battle is current.
std::vector<Transform*> CompetitorMovement::targetCandidates(int id) const {
    std::vector<Transform*> out;
    BattleSeam* battle = BattleSeam::current();
    if (!battle) return out;
    const BattleModeRules& rules = BattleModeRules::of(static_cast<BattleMode>(id));
    if (rules.playerFights)
        if (Transform* p = battle->playerTank()) out.push_back(p);
    Transform* competitorNT = battle->competitorContainer();
    if (rules.competitorsFight && competitorNT)
        for (Transform* c : competitorNT->children())
            if (c != &transform()) out.push_back(c);
    return out;
}

void CompetitorMovement::GetNewRandomTarget(int id) {
    Log::trace("ai", "Mode player : ------------------ ; {}", id);
    const std::vector<Transform*> candidates = targetCandidates(id);
    // With nobody to chase the old target stays; the controllers keep someone alive meanwhile.
    if (candidates.empty()) return;
    randomTank = candidates[static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())))];
}

// ---------------------------------------------------------------------------------------------
// Wandering
// ---------------------------------------------------------------------------------------------
glm::vec3 CompetitorMovement::RandomNavmeshLocation(const glm::vec3& center, float r) {
    // The random point may lie off the walkable ground, so it is moved to a walkable place within
    // r of it. The result can thus be up to 2r from the centre: 20 for an r of 10. When no such
    // place is found, the world origin is returned and the caller plans towards it like any other
    // goal.
    NavigationStopwatch::Scope timed;
    const glm::vec3 point = Random::insideUnitSphere() * r + center;
    if (auto hit = NavMesh::samplePosition(point, r, kWalkableMask)) return hit->position;
    return glm::vec3(0.0f);
}

void CompetitorMovement::GetNewRandomPosition() {
    // Cleared first, so that without a target or an agent the tank stands still instead of
    // finishing an outdated path.
    listPositionToMove.clear();
    if (!randomTank || !agent_) return;
    const glm::vec3 goal = RandomNavmeshLocation(randomTank->position(), radius);
    // Opened only after RandomNavmeshLocation has closed its own scope, so that search is not
    // timed twice.
    NavigationStopwatch::Scope timed;
    listPositionToMove = agent_->calculatePath(goal).corners;
}

// After a warp the remaining corners lead on from the old place. Dropping them and setting the
// countdown to zero makes the same fixedUpdate plan from the new one, which is why this runs
// before the countdowns.
void CompetitorMovement::replanAfterWarp() {
    if (!agent_ || agent_->warpCount() == warpsSeen_) return;
    warpsSeen_ = agent_->warpCount();
    listPositionToMove.clear();
    delayTimeTakeNewPosition = 0;
}

void CompetitorMovement::fixedUpdate() {
    replanAfterWarp();
    const float dt = Time::deltaTime();
    delayTimeTakeNewTarget -= dt;
    delayTimeTakeNewPosition -= dt;
    // A target that has gone is replaced at once, without waiting for the countdown. A new target
    // does not change the path: the tank aims at it straight away but drives the old corners until
    // the next plan.
    if (!randomTank || delayTimeTakeNewTarget < 0) {
        delayTimeTakeNewTarget = timeToTakeNewTarget;
        GetNewRandomTarget(GeneralScript::modePlayer);
    }
    if (delayTimeTakeNewPosition < 0) {
        delayTimeTakeNewPosition = timeToTakeNewPosition;
        GetNewRandomPosition();
    }
    if (!listPositionToMove.empty()) followPath(dt);
    // Aims even when there is no path, and after the driving, so the cannon is set once the hull
    // has turned for this step.
    if (randomTank) AimTarget(randomTank->position());
}

void CompetitorMovement::followPath(float dt) {
    FaceTarget(listPositionToMove.front());
    Transform& t = transform();
    // Drives along its own heading, not straight at the corner, so while still turning it moves in
    // a curve.
    t.setPosition(t.position() + t.forward() * speed * dt);
    keepAgentWithTank();
    if (glm::distance(listPositionToMove.front(), t.position()) < kCornerReached)
        listPositionToMove.erase(listPositionToMove.begin());
    if (listPositionToMove.empty()) {
        // The last corner is reached, so the next path is planned now. Restarting the countdown
        // keeps it from replacing that new path a moment later. If no path comes back, the tank
        // waits for the countdown to try again.
        delayTimeTakeNewPosition = timeToTakeNewPosition;
        GetNewRandomPosition();
    }
}

void CompetitorMovement::keepAgentWithTank() {
    if (!agent_) return;
    NavigationStopwatch::Scope timed;
    const glm::vec3 here = transform().position();
    const glm::vec3 lag = agent_->nextPosition() - here;
    // Paths are asked of the agent, so it must stay near the tank. A gap within its radius is left
    // alone; a larger one is shrunk by the factor instead of closed in one jump. With a factor of
    // 0.9, a gap of 2 would become 1.8.
    if (glm::length(lag) > agent_->radius) agent_->setNextPosition(here + kAgentCatchUp * lag);
}

void CompetitorMovement::FaceTarget(const glm::vec3& destination) {
    Transform& t = transform();
    t.setRotation(turnedTowards(t.rotation(), destination - t.position(), kTurnFraction));
}

void CompetitorMovement::AimTarget(const glm::vec3& target) {
    // A tank without a cannon still drives; it just has nothing to aim.
    if (!aimer) return;
    // Measured from the cannon's own position and set as its own rotation, so it can point away
    // from where the hull is heading.
    aimer->setRotation(turnedTowards(aimer->rotation(), target - aimer->position(), kTurnFraction));
}

} // namespace ta
