#include "battle/FightCamera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace ta {

namespace {
// Low bound first, then the high one: when the two cross, a value below the low bound takes the
// low bound and any other the high one.
float clampBetween(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}
} // namespace

void FightCamera::awake() {
    basePos = transform().position();
    baseSize = thisCam ? thisCam->orthographicSize() : 0.0f;
}

// A blend stays inside the zoom range whatever the divisor: below 1 the factor stops at maxZom, a
// negative one stops at minZom, and 0 reads as the largest factor rather than dividing by it.
float FightCamera::wantedSize() const {
    const float factor = zomLimiter == 0.0f ? 1.0f : std::clamp(1.0f / zomLimiter, 0.0f, 1.0f);
    return glm::mix(minZom, maxZom, factor);
}

glm::vec3 FightCamera::wantedPosition(const glm::vec3& p, float h, float w) const {
    glm::vec3 wanted = p;
    if (bottomLeftPos && topRightPos) {
        wanted.y = clampBetween(p.y, bottomLeftPos->position().y + h, topRightPos->position().y - h);
        wanted.z = clampBetween(p.z, topRightPos->position().z + w, bottomLeftPos->position().z - w);
    }
    return wanted;
}

void FightCamera::zoom(float dt) {
    if (!thisCam) return;
    thisCam->setOrthographicSize(glm::mix(thisCam->orthographicSize(), wantedSize(), glm::min(dt, 1.0f)));
}

void FightCamera::lateUpdate() {
    if (!isActiveCam || !target) return;
    const float dt = Time::deltaTime();
    zoom(dt);
    const float h = thisCam ? thisCam->orthographicSize() : 0.0f;
    const float w = h * Screen::current().aspect();
    const glm::vec3 wanted = wantedPosition(target->position() + offset, h, w);
    transform().setPosition(smoothDamp(transform().position(), wanted, velocity, smoothTime, dt));
}

} // namespace ta
