#include "battle/CameraControl.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "state/BattleSeam.h"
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

// The demo battle frames all its tanks; the deathmatch and the campaign follow the player's tank.
// Without a running battle the targets stay as they are.
void CameraControl::findTargets() {
    BattleSeam* battle = BattleSeam::current();
    if (GeneralScript::isMode(BattleMode::Demo)) {
        player.reset();
        valueManager.clear();
        if (battle) valueManager.assign(battle->targetList().begin(), battle->targetList().end());
        else reportMissingBattle();
        return;
    }
    if (!GeneralScript::isMode(BattleMode::Deathmatch) && !GeneralScript::isMode(BattleMode::Campaign)) return;
    valueManager.clear();
    if (!battle) {
        reportMissingBattle();
        return;
    }
    if (Transform* first = battle->playerTank()) player = first;
}

// Once per rig: the follow runs on every physics step.
void CameraControl::reportMissingBattle() {
    if (missingBattleReported_) return;
    missingBattleReported_ = true;
    Log::warn("camera", "--- no running battle in mode {}", GeneralScript::modePlayer);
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
