// A second, simpler follow camera: keeps a target framed from a fixed offset, zooming its
// orthographic camera to a set size, inside the rectangle its four corners mark. It acts only
// while started; no battle starts it.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Camera;
class Transform;

class FightCamera : public Component {
public:
    // --- scene data and state, in declared order ---
    Ref<Transform> target;
    glm::vec3 offset{0.0f};
    float smoothTime = 0.5f;
    glm::vec3 velocity{0.0f};
    float maxZom = 20;
    float minZom = 10;
    float zomLimiter = 50;
    bool isActiveCam = false;
    Ref<Camera> thisCam;
    glm::vec3 basePos{0.0f};
    float baseSize = 0;
    Ref<Transform> topRightPos, bottomLeftPos, bottomRightPos, topLeftPos;

    void StartCamFollow() { isActiveCam = true; }
    void StopCamFollow() { isActiveCam = false; }
    void ResetCam() {}

    // The size the zoom settles at: minZom blended towards maxZom by 1 / zomLimiter, the factor
    // kept within 0 and 1.
    float wantedSize() const;
    // Where the camera heads for a target at `p` (already offset): its height and depth kept
    // inside the corners, half a view (h tall, w wide) in from them.
    glm::vec3 wantedPosition(const glm::vec3& p, float h, float w) const;

    void awake() override;
    void lateUpdate() override;

private:
    void zoom(float dt);
};

} // namespace ta
