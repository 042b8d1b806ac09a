// Drives the player's tank in the physics step from the sticks and the "Horizontal1" and
// "Vertical1" axes: full speed in the direction of the summed input, facing where it goes.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class FixedJoystick;
class Rigidbody;

class TankMovement : public Component {
public:
    static constexpr float kBaseSpeed = 10.5f;
    static constexpr const char* kOverlayName = "JoyStick";

    Ref<FixedJoystick> moveJoystick;
    glm::vec3 movement{0.0f};
    float speed = kBaseSpeed;
    Ref<Rigidbody> m_Rigidbody;
    int m_PlayerNumber = 1;
    float m_TurnSpeed = 200.0f;
    float CameraAngleY = 0.0f;
    float fixSpeed = kBaseSpeed;

    // The speed skill adds a quarter of the speed, rounded down: 10.5 becomes 12.5.
    static float boostedSpeed(float speed, bool doubleSpeed);

    // One physics step of driving with the summed input (h, v).
    void Move(float h, float v);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;
};

} // namespace ta
