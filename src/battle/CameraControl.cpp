/*
 * Moves the camera rig after its targets and shakes the camera on top of that. Each physics step
 * looks up the targets afresh, smooths the rig towards them at constant height and, if asked,
 * holds the view over the floor. The shake runs per frame on the camera's local position, so it is
 * laid over the follow instead of changing the rig's path.
 */
#include "battle/CameraControl.h"

#include <algorithm>
#include <optional>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"
#include "state/GeneralScript.h"

namespace ta {

// These values replace whatever the three shake fields held before, including the header's
// defaults.
void CameraControl::awake() {
    power = 0.2f;
    duration = 0.5f;
    slowDownAmount = 2.0f;
    m_Camera = getComponentInChildren<Camera>(true);
    // Copied after duration is set, because the shake counts duration down and refills it from
    // here.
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
        // fixedUpdate lets a set player override the average, so it has to be cleared for the
        // demo's tanks to be framed.
        player.reset();
        valueManager.clear();
        if (battle) valueManager.assign(battle->targetList().begin(), battle->targetList().end());
        else reportMissingBattle();
        return;
    }
    if (!BattleModeRules::current().playerFights) return;
    // Left empty here, so no average is taken and the player's tank alone steers the rig.
    valueManager.clear();
    if (!battle) {
        reportMissingBattle();
        return;
    }
    // Without a tank the reference keeps its last value; once that is empty, the rig settles at
    // the last desired position.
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
            // Tanks gone or inactive do not pull on the middle: with two active at x 2 and 6 and a
            // third inactive, the average is 8 / 2 = 4. With none left, the rig heads for x 0, z
            // 0.
            if (!t || !t->gameObject().activeInHierarchy()) continue;
            sum += t->position();
            ++n;
        }
        const glm::vec3 average = n > 0 ? sum / static_cast<float>(n) : glm::vec3(0.0f);
        m_DesiredPosition = {average.x, here.y, average.z};
    }
    if (player) m_DesiredPosition = {player->position().x, here.y, player->position().z};
    // m_MoveVelocity carries the speed from one step to the next; a fresh value each time would
    // make the motion restart.
    glm::vec3 next = smoothDamp(here, m_DesiredPosition, m_MoveVelocity, m_DampTime, Time::deltaTime());
    next.y = here.y;  // the rig keeps its height
    // Clamped after smoothing, so the limits apply to the place actually taken and not just to the
    // goal.
    if (clampToBounds) next = clampedToBounds(next);
    transform().setPosition(next);
}

Transform* CameraControl::cameraTransform() const { return m_Camera ? &m_Camera->transform() : nullptr; }

void CameraControl::Shake() {
    // Each offset is added to this rest position, so the offsets do not pile up, and the camera
    // returns to it at the end.
    if (Transform* cam = cameraTransform()) startPosition = cam->localPosition();
    shouldShake = true;
}

void CameraControl::update() {
    if (!shouldShake) return;
    Transform* cam = cameraTransform();
    if (duration > 0) {
        if (cam) cam->setLocalPosition(startPosition + Random::insideUnitSphere() * power);
        // With 0.5 to count down at 2 per second, a shake lasts about 0.25 s; the camera strays at
        // most 0.2 from rest.
        duration -= Time::deltaTime() * slowDownAmount;
    } else {
        shouldShake = false;
        duration = initialDuration;
        if (cam) cam->setLocalPosition(startPosition);
    }
}

namespace {
// Where the ray through a screen point meets the ground plane, relative to the rig.
std::optional<glm::vec2> groundOffset(const Camera& cam, const glm::vec2& screenPoint, const glm::vec3& rig) {
    const Ray ray = cam.screenPointToRay(screenPoint);
    // A ray this flat would make the division below blow up, and a rising one would meet the plane
    // behind the camera.
    if (ray.direction.y >= -1e-4f) return std::nullopt;  // at or above the horizon
    // The ground is the plane y = 0: from a height of 20 with a direction y of -0.5, the ray
    // reaches it at 40.
    const glm::vec3 hit = ray.pointAt(-ray.origin.y / ray.direction.y);
    // The second component holds z, which is why callers read ->y for the depth axis.
    return glm::vec2(hit.x - rig.x, hit.z - rig.z);
}

// The allowed range of one axis: the view's edges (offsets lo < 0 < hi) inside [min, max].
float clampAxis(float at, float lo, float hi, float min, float max) {
    // Offsets -6 and 6 within -20 and 20 allow -14 to 14, so a rig at 17 goes to 14. Offsets of
    // -25 and 25 cross over (5 and -5), where std::clamp would be undefined, and the middle, 0, is
    // taken.
    const float from = min - lo, to = max - hi;
    return from > to ? (from + to) * 0.5f : std::clamp(at, from, to);
}
} // namespace

glm::vec3 CameraControl::clampedToBounds(const glm::vec3& rig) const {
    const Camera* cam = m_Camera.get();
    if (!cam) return rig;
    const Screen& screen = engine().service<Screen>();
    const glm::vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    // Offsets are measured from where the rig stands now, then applied to the planned place:
    // moving the rig at the same height and angle shifts the view without changing them.
    const glm::vec3 now = transform().position();
    auto offsetAt = [&](float fx, float fy) { return groundOffset(*cam, {size.x * fx, size.y * fy}, now); };
    // The edges' middles: the corners of a tilted view may still show a little beyond.
    const auto left = offsetAt(0, 0.5f), right = offsetAt(1, 0.5f);
    const auto near = offsetAt(0.5f, 0), far = offsetAt(0.5f, 1);
    glm::vec3 out = rig;
    // An axis is limited only when both of its edges meet the ground; otherwise it keeps the
    // planned value.
    if (left && right) out.x = clampAxis(rig.x, left->x, right->x, boundsMin.x, boundsMax.x);
    if (near && far) out.z = clampAxis(rig.z, near->y, far->y, boundsMin.y, boundsMax.y);
    // Comes after the bounds so that the tank has the last word. For a tank at x 18 and
    // keep-in-view offsets -2 and 3, the rig must lie within 15 and 20, so a bound that gave 14 is
    // overruled to 15.
    if (Transform* tank = player.get()) {
        const glm::vec3 p = tank->position();
        const auto keepLeft = offsetAt(keepInViewMin.x, 0.5f), keepRight = offsetAt(keepInViewMax.x, 0.5f);
        const auto keepNear = offsetAt(0.5f, keepInViewMin.y), keepFar = offsetAt(0.5f, keepInViewMax.y);
        if (keepLeft && keepRight) out.x = std::clamp(out.x, p.x - keepRight->x, p.x - keepLeft->x);
        if (keepNear && keepFar) out.z = std::clamp(out.z, p.z - keepFar->y, p.z - keepNear->y);
    }
    return out;
}

} // namespace ta
