// A damage number over a tank: lifted a little, nudged sideways at random, turned like the battle
// camera about the vertical axis, and gone after a few seconds. A new number lands under the live
// ones that would cover it on screen (its own tank's and those of tanks close by) and pushes them
// up, so a burst of hits reads as a short column, never a clump; each rises slowly and fades out
// before it goes.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Camera;
class TextMesh;

class FloatingTextScript : public Component {
public:
    // Shared by every damage number.
    inline static Ref<Camera> cam;

    static constexpr float kRiseSpeed = 1.0f;  // world units a second
    // The last part of its life in which a number fades to nothing.
    static constexpr float kFadeSeconds = 1.2f;
    // Room between stacked numbers, as a share of a number's height.
    static constexpr float kStackGap = 1.1f;
    // A column holds this many; a number pushed higher is gone within a few frames, so that a
    // tank under heavy fire keeps a short column.
    static constexpr int kMostInColumn = 5;
    static constexpr float kCrowdedFadeSeconds = 0.06f;

    float destroyTime = 3.0f;
    glm::vec3 offSet{0.0f, 0.7f, 0.0f};
    glm::vec3 RandomizeIntensity{0.5f, 0.0f, 0.0f};
    glm::quat rotCam{1.0f, 0.0f, 0.0f, 0.0f};

    void start() override;
    void update() override;
    // The tank under the number keeps driving and turning; the number follows where it goes but
    // not how it turns (a turn would swing it into its neighbours), and keeps facing the way the
    // camera does.
    void lateUpdate() override;

    // The number's height in the world: the spacing of a column.
    float stackHeight() const;
    // The share of its colour's alpha it shows now: 1, then down to 0 over the last seconds.
    float opacity() const;

private:
    void pushUpTheOthers();
    std::vector<FloatingTextScript*> numbersShown() const;

    void followTank();

    glm::vec3 fromTank_{0.0f};  // world offset from its tank, set where it landed
    float age_ = 0.0f;
    float crowded_ = 0.0f;  // seconds since it was pushed out of the column; 0 while in it
    bool crowdedOut_ = false;
    bool placed_ = false;  // in its column, where the next number may push it
    float startAlpha_ = 1.0f;
};

} // namespace ta
