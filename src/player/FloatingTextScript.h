// A damage number over a tank: lifted a little, nudged sideways at random, turned like the battle
// camera about the vertical axis, and gone after a few seconds.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Camera;

class FloatingTextScript : public Component {
public:
    // Shared by every damage number.
    inline static Ref<Camera> cam;

    float destroyTime = 3.0f;
    glm::vec3 offSet{0.0f, 0.7f, 0.0f};
    glm::vec3 RandomizeIntensity{0.5f, 0.0f, 0.0f};
    glm::quat rotCam{1.0f, 0.0f, 0.0f, 0.0f};

    void start() override;
    // The tank under the number keeps turning; the number keeps facing the way the camera does.
    void lateUpdate() override;
};

} // namespace ta
