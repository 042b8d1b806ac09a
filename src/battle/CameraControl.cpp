#include "battle/CameraControl.h"

#include "battle/GameManager.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "state/GeneralScript.h"

namespace ta {

void CameraControl::awake() {
    power = 0.2f;
    duration = 0.5f;
    slowDownAmount = 2.0f;
    m_Camera = getComponentInChildren<Camera>(true);
    initialDuration = duration;
}

void CameraControl::start() {
    if (Transform* first = transform().child(0))
        if (Camera* cam = first->gameObject().getComponent<Camera>()) cam->setFieldOfView(kFieldOfView);
}

void CameraControl::findTargets() {
    switch (GeneralScript::modePlayer) {
    case 1: {
        valueManager.clear();
        GameManager* gm = GameManager::Instance();
        Transform* first = gm && gm->tankPlayerNT ? gm->tankPlayerNT->transform().child(0) : nullptr;
        if (first) player = first;
        break;
    }
    case 0:
        // The demo battle's tank list joins when the menu's battle exists; until then nothing to frame.
        player.reset();
        break;
    default: break;
    }
}

void CameraControl::fixedUpdate() {
    findTargets();
    const glm::vec3 here = transform().position();
    if (!valueManager.empty()) {
        glm::vec3 sum(0.0f);
        int n = 0;
        for (const Ref<Transform>& t : valueManager) {
            if (!t || !t->gameObject().activeInHierarchy()) continue;
            sum += t->position();
            ++n;
        }
        const glm::vec3 average = n > 0 ? sum / static_cast<float>(n) : glm::vec3(0.0f);
        m_DesiredPosition = {average.x, here.y, average.z};
    }
    if (player) m_DesiredPosition = {player->position().x, here.y, player->position().z};
    glm::vec3 next = smoothDamp(here, m_DesiredPosition, m_MoveVelocity, m_DampTime, Time::deltaTime());
    next.y = here.y;  // the rig keeps its height
    transform().setPosition(next);
}

Transform* CameraControl::cameraTransform() const { return m_Camera ? &m_Camera->transform() : nullptr; }

void CameraControl::Shake() {
    if (Transform* cam = cameraTransform()) startPosition = cam->localPosition();
    shouldShake = true;
}

void CameraControl::update() {
    if (!shouldShake) return;
    Transform* cam = cameraTransform();
    if (duration > 0) {
        if (cam) cam->setLocalPosition(startPosition + Random::insideUnitSphere() * power);
        duration -= Time::deltaTime() * slowDownAmount;
    } else {
        shouldShake = false;
        duration = initialDuration;
        if (cam) cam->setLocalPosition(startPosition);
    }
}

} // namespace ta
