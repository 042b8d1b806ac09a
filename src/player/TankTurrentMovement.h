// The player's turret: leaves the tank before its first frame, follows the tank's marker in the
// horizontal plane and turns by itself towards the nearest live competitor.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class FixedJoystickTurn;
class GameObject;
class Transform;

class TankTurrentMovement : public Component {
public:
    static constexpr float kTurnRate = 10.0f;
    // Where the turret waits while its marker is inactive.
    static constexpr float kParkedXZ = 999.0f;

    inline static Ref<TankTurrentMovement> instance;
    static TankTurrentMovement* Instance() { return instance.get(); }

    Ref<FixedJoystickTurn> turnJoystick;
    Ref<Transform> dot;  // scene data: the marker on the tank
    glm::vec3 turn{0.0f};
    float m_TurnSpeed = 350.0f;
    float distaceTarget = 0.0f;
    Ref<Transform> tankNear;
    Ref<GameObject> playerNT;
    float smoothing = 10.0f;

    // Turns `itMe` towards `targetTank` in the horizontal plane by this frame's share of `speeds`.
    static void RotateTowards(Transform& targetTank, Transform& itMe, float speeds);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void followTank();
    void chooseTarget();
};

} // namespace ta
