// A damage number over a tank: lifted a little, nudged sideways at random, turned like the battle
// camera about the vertical axis, and gone after a few seconds. A new number lands under the
// tank's live ones and pushes them up, so a burst of hits reads as a column, never a clump; each
// rises slowly and fades out before it goes.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Camera;
class TextMesh;

class FloatingTextScript : public Component {
public:
    // Shared by every damage number.
    inline static Ref<Camera> cam;

    // In the tank's own units per second, like the offset: about a world unit a second.
    static constexpr float kRiseSpeed = 0.16f;
    // The last part of its life in which a number fades to nothing.
    static constexpr float kFadeSeconds = 1.2f;
    // Room between stacked numbers, as a share of a number's height.
    static constexpr float kStackGap = 1.1f;

    float destroyTime = 3.0f;
    glm::vec3 offSet{0.0f, 0.7f, 0.0f};
    glm::vec3 RandomizeIntensity{0.5f, 0.0f, 0.0f};
    glm::quat rotCam{1.0f, 0.0f, 0.0f, 0.0f};

    void start() override;
    void update() override;
    // The tank under the number keeps turning; the number keeps facing the way the camera does.
    void lateUpdate() override;

    // The number's height in its parent's units: the spacing of a stack.
    float stackHeight() const;
    // The share of its colour's alpha it shows now: 1, then down to 0 over the last seconds.
    float opacity() const;

private:
    void pushUpTheOthers();

    float age_ = 0.0f;
    bool placed_ = false;  // in its column: the next number pushes it up
    float startAlpha_ = 1.0f;
};

} // namespace ta
