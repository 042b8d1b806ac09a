#include "battle/FightCamera.h"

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

float FightCamera::wantedSize() const { return glm::mix(minZom, maxZom, 1.0f / zomLimiter); }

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
