/*
 * Places the number once in start, then reapplies the rotation worked out there after each frame's
 * updates, so that a turning parent does not turn the number.
 */
#include "player/FloatingTextScript.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "state/BattleSeam.h"

namespace ta {

void FloatingTextScript::start() {
    // The shared camera is replaced only when there is an arena camera; otherwise the previous one
    // remains.
    if (Camera* arena = BattleSeam::currentArenaCamera()) cam = arena;
    if (Camera* c = cam.get()) {
        const glm::quat q = c->transform().rotation();
        // Only the turn about the vertical axis, kept as stored rather than renormalised.
        rotCam = glm::quat(q.w, 0.0f, q.y, 0.0f);
    }
    engine().destroy(&gameObject(), destroyTime);
    glm::vec3 local = transform().localPosition() + offSet;
    // With the default intensities x shifts by up to 0.5 either way, while y and z stay put.
    local += glm::vec3(Random::range(-RandomizeIntensity.x, RandomizeIntensity.x),
                       Random::range(-RandomizeIntensity.y, RandomizeIntensity.y),
                       Random::range(-RandomizeIntensity.z, RandomizeIntensity.z));
    transform().setLocalPosition(local);
    transform().setRotation(rotCam);
}

void FloatingTextScript::lateUpdate() { transform().setRotation(rotCam); }

} // namespace ta
