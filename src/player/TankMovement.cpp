/*
 * Drives the player's tank from the input axes plus one joystick. update settles the speed, with
 * or without the boost, and fixedUpdate gathers the input and hands it to Move, which turns and
 * shifts the rigid body.
 */
#include "player/TankMovement.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "player/DynamicJoystick.h"
#include "player/FixedJoystick.h"
#include "state/GeneralScript.h"

namespace ta {

float TankMovement::boostedSpeed(float base, bool doubleSpeed) {
    // The boost adds a quarter rounded down: a base of 10 gives 12, and a base below 4 gains
    // nothing.
    return doubleSpeed ? base + std::floor(base / 4.0f) : base;
}

void TankMovement::awake() {
    if (GameObject* overlay = engine().find(kOverlayName)) {
        Transform* area = overlay->transform().child(0);
        Transform* stick = area ? area->child(0) : nullptr;
        moveJoystick = stick ? stick->gameObject().getComponent<FixedJoystick>() : nullptr;
    }
    m_Rigidbody = getComponent<Rigidbody>();
}

void TankMovement::onEnable() {
    if (m_Rigidbody) m_Rigidbody->setIsKinematic(false);
    speed = kBaseSpeed;
}

void TankMovement::onDisable() {
    if (m_Rigidbody) m_Rigidbody->setIsKinematic(true);
}

void TankMovement::update() { fixSpeed = boostedSpeed(speed, GeneralScript::doubleSpeed); }

void TankMovement::fixedUpdate() {
    if (!engine().find(kOverlayName)) return;
    const Input& input = engine().input();
    float h = input.getAxis("Horizontal1");
    float v = input.getAxis("Vertical1");
    const DynamicJoystick* dynamic = DynamicJoystick::Instance();
    // A touched dynamic joystick replaces the fixed one, while the axes add to whichever is used.
    if (dynamic && dynamic->IsTouching()) {
        h += dynamic->GetInputDirection().x;
        v += dynamic->GetInputDirection().y;
    } else if (const FixedJoystick* stick = moveJoystick.get()) {
        h += stick->Horizontal();
        v += stick->Vertical();
    }
    Move(h, v);
}

void TankMovement::Move(float h, float v) {
    const glm::vec3 input{h, 0.0f, v};
    // Dividing by the length leaves the direction: h 3 and v 4 have length 5 and give (0.6, 0,
    // 0.8).
    const float length = glm::length(input);
    // No dead zone: any input gives full speed, only its direction counts.
    movement = length > 0 ? input / length * fixSpeed * Time::fixedDeltaTime() : glm::vec3(0.0f);
    // Without input there is no direction to turn to, so the tank keeps its heading.
    if (length <= 0 || !m_Rigidbody) return;
    const glm::vec3 position = m_Rigidbody->position();
    m_Rigidbody->moveRotation(lookRotation(movement));
    m_Rigidbody->movePosition(position + movement);
    m_Rigidbody->addForce(movement);
}

} // namespace ta
