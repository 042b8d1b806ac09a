/*
 * Places the shield and speed effects on a tank and runs the timers of the skills that last.
 * Nothing is stored here: flags, timers and effect handles belong to the caller and are changed
 * through references, so stepEnlarge and timeOut need the same fields on every frame. stepEnlarge
 * grows the tank, places its two effects once in a run and hands over to endEnlarge when the time
 * is up.
 */
#include "combat/LastingSkillRules.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "state/Tags.h"

namespace ta {

GameObject* LastingSkillRules::placeShield(const Prefab& prefab, Transform& tank) {
    if (!prefab) return nullptr;
    GameObject* made = tank.gameObject().engine().instantiate(prefab, &tank);
    Transform& t = made->transform();
    t.setLocalPosition({0, kShieldHeight, 0});
    t.setLocalRotation(glm::quat(1, 0, 0, 0));
    t.setLocalScale(glm::vec3(kShieldScale));
    return made;
}

void LastingSkillRules::placeSpeedEffects(const Prefab& dust, const Prefab& trail, Transform& tank) {
    Engine& engine = tank.gameObject().engine();
    // A missing mark skips just its own side and a missing dust template skips both; the trail
    // below is still placed either way.
    for (const char* side : {"DustTrailLeft", "DustTrailRight"}) {
        Transform* mark = tank.find(side);
        if (!mark || !dust) continue;
        GameObject* made = engine.instantiate(dust, &tank);
        made->transform().setLocalPosition(mark->localPosition());
        made->transform().setLocalRotation(mark->localRotation());
    }
    if (!trail) return;
    GameObject* made = engine.instantiate(trail, tank.position(), glm::quat(1, 0, 0, 0));
    made->transform().setParent(&tank);
    // Set after the parenting, so it counts relative to the tank: under a tank at scale 6 the
    // trail's 0.3 comes out at 1.8.
    made->transform().setLocalScale(glm::vec3(kSpeedTrailScale));
}

bool LastingSkillRules::timeOut(bool& flag, float& timer, float seconds) {
    if (!flag) return false;
    timer += Time::deltaTime();
    if (timer < seconds) return false;
    // The overshoot is dropped and the next run starts from zero: with seconds at 5, a frame that
    // brings the timer to 5.02 ends the skill and leaves 0.
    timer = 0;
    flag = false;
    return true;
}

void LastingSkillRules::stepEnlarge(const Enlarge& s, Transform* tank, Transform* turret, const Prefab& zoomInTemplate,
                                    const Prefab& zoomOutTemplate) {
    if (!s.on) return;
    s.timer += Time::deltaTime();
    setScale(tank, kEnlargedScale);
    setScale(turret, kEnlargedScale);
    if (tank && !s.checkZoomIn) {
        GameObject* effect = placeOnTank(zoomInTemplate, *tank, kZoomInScale);
        s.zoomIn = effect ? &effect->transform() : nullptr;
        // Set even when there was no template, so placing is tried once in a run.
        s.checkZoomIn = true;
    }
    if (tank && s.timer >= kZoomOutAt && !s.checkZoomOut) {
        GameObject* effect = placeOnTank(zoomOutTemplate, *tank, kZoomOutScale);
        s.zoomOut = effect ? &effect->transform() : nullptr;
        s.checkZoomOut = true;
    }
    if (s.timer >= kEnlargeSeconds) endEnlarge(s, tank, turret);
}

void LastingSkillRules::endEnlarge(const Enlarge& s, Transform* tank, Transform* turret) {
    // The tank may be a fresh one of a new round, without the effects: look before destroying.
    if (s.checkZoomIn) {
        destroyChild(tank, Tags::kZoomInCopy);
        s.checkZoomIn = false;
    }
    if (s.checkZoomOut) {
        destroyChild(tank, Tags::kZoomOutCopy);
        s.checkZoomOut = false;
    }
    s.timer = 0;
    s.on = false;
    setScale(tank, kNormalScale);
    setScale(turret, kNormalScale);
}

GameObject* LastingSkillRules::placeOnTank(const Prefab& prefab, Transform& tank, float localScale) {
    if (!prefab) return nullptr;
    GameObject* made = tank.gameObject().engine().instantiate(prefab, tank.position(), tank.rotation(), &tank);
    made->transform().setLocalScale(glm::vec3(localScale));
    return made;
}

void LastingSkillRules::setScale(Transform* t, float scale) {
    if (t) t->setLocalScale(glm::vec3(scale));
}

void LastingSkillRules::destroyChild(Transform* tank, const char* name) {
    Transform* child = tank ? tank->find(name) : nullptr;
    // An effect already waiting for its destruction is not destroyed a second time.
    if (child && !child->gameObject().destroyPending()) child->gameObject().engine().destroy(&child->gameObject());
}

} // namespace ta
