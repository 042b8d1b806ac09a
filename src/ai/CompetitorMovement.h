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

    void start() override;
    void fixedUpdate() override;

private:
    // After a warp of its agent (a teleport's landing) the old path is dropped and a new one
    // planned from where the tank now stands.
    void replanAfterWarp();
    void followPath(float dt);
    void keepAgentWithTank();
    void collectDeathmatchTanks();
    void collectBackgroundTanks();
    std::vector<Transform*> targetCandidates(int id) const;

    Ref<NavMeshAgent> agent_;
    unsigned warpsSeen_ = 0;
};

} // namespace ta
