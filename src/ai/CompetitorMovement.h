// Drives a computer-controlled tank: keeps one target tank, wanders to random reachable points
// around it along navigation-mesh paths, and keeps the turret turned towards it. The navigation
// agent only plans; this component moves and turns the tank, in the physics step.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class CompetitorHealth;
class NavMeshAgent;
class TankHealth;
class Transform;

class CompetitorMovement : public Component {
public:
    static constexpr float kTurnFraction = 0.12f;    // of the angle left, per physics step
    static constexpr float kCornerReached = 1.5f;    // world units
    static constexpr float kAgentCatchUp = 0.9f;     // the agent keeps this share of its lag
    static constexpr std::uint32_t kWalkableMask = 1;
    // A teleport looks this far round its landing point for the navigation mesh.
    static constexpr float kLandingSearch = 20.0f;

    // --- scene data and state, in declared order ---
    Ref<Transform> player;
    std::vector<Ref<Transform>> transTanks;
    Ref<TankHealth> playerHealth;
    Ref<CompetitorHealth> competitorHealth;
    float time = 0;
    float radius = 15;
    float speed = 7.5f;
    glm::vec3 poInvisible{0.0f};
    float speedCap = 15.5f;
    Ref<Transform> randomTank;
    float timePickPlayer = 0;
    Ref<Transform> aimer;
    float delayTimeTakeNewPosition = 0;
    float timeToTakeNewPosition = 5;
    float delayTimeTakeNewTarget = 0;
    float timeToTakeNewTarget = 6;
    std::vector<glm::vec3> listPositionToMove;

    // --- operations ---
    void GetRandomNewTank();
    void GetNewRandomTarget(int id);
    void GetNewRandomPosition();
    glm::vec3 RandomNavmeshLocation(const glm::vec3& center, float radius);
    void FaceTarget(const glm::vec3& destination);
    void AimTarget(const glm::vec3& target);
    // A teleport's landing: the tank goes to the point of the navigation mesh nearest `point`, at
    // `point`'s height (never into an obstacle or off the arena), its agent with it, and plans
    // afresh from there.
    // With no mesh near it stays where it is; false then.
    bool landAt(const glm::vec3& point);

    void start() override;
    void fixedUpdate() override;

private:
    void followPath(float dt);
    void keepAgentWithTank();
    void collectDeathmatchTanks();
    void collectBackgroundTanks();
    std::vector<Transform*> targetCandidates(int id) const;

    Ref<NavMeshAgent> agent_;
};

} // namespace ta
