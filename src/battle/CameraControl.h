// The battle camera rig: follows the player's tank (or the middle of the demo battle's tanks) on
// every physics step, and shakes the camera briefly when the player's tank is hit.
#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Camera;
class Transform;

class CameraControl : public Component {
public:
    static constexpr float kFieldOfView = 21.0f;

    inline static Ref<CameraControl> instance;
    static CameraControl* Instance() { return instance.get(); }

    float m_DampTime = 0.2f;
    float m_ScreenEdgeBuffer = 4;
    float m_MinSize = 6.5f;
    float power = 0.2f;
    float duration = 0.5f;
    float slowDownAmount = 0.5f;
    bool shouldShake = false;
    glm::vec3 startPosition{0.0f};
    float initialDuration = 0.5f;
    Ref<Camera> m_Camera;
    float m_ZoomSpeed = 0;
    glm::vec3 m_MoveVelocity{0.0f};
    glm::vec3 m_DesiredPosition{0.0f};
    std::vector<Ref<Transform>> valueManager;
    Ref<Transform> player;
    float m_shakeIntensity = 0;
    float m_shakeDecay = 0;

    // Scene data: the floor (x and z, walls included) the rig keeps the camera's view on, so that
    // near a wall the view stops rather than showing the void beyond; without it the rig follows
    // anywhere. Where the view is wider than the floor, the rig keeps to the floor's middle.
    bool clampToBounds = false;
    glm::vec2 boundsMin{0.0f};
    glm::vec2 boundsMax{0.0f};
    // The part of the screen (fractions from the bottom left) the player's tank never leaves for
    // the clamp's sake: the corners hold the controls. Near a wall this wins over the bounds.
    glm::vec2 keepInViewMin{0.3f, 0.36f};
    glm::vec2 keepInViewMax{0.62f, 0.62f};  // the skill buttons curve up the right side

    void Shake();

    CameraControl() { instance = this; }
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void findTargets();
    void reportMissingBattle();
    Transform* cameraTransform() const;
    // The rig's place moved as little as needed for the view's edges to stay on the bounds.
    glm::vec3 clampedToBounds(const glm::vec3& rig) const;

    bool missingBattleReported_ = false;
};

} // namespace ta
