#include "player/Skill18.h"

#include <algorithm>
#include <string>

#include "combat/HitTarget.h"
#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "player/FloatingTextController.h"

namespace ta {

namespace {

// A copy of `prefab` sitting on `holder` at its origin, turned and scaled as the holder is.
void placeOn(const Prefab& prefab, Transform& holder) {
    if (!prefab) return;
    GameObject* made = holder.gameObject().engine().instantiate(prefab, &holder);
    Transform& t = made->transform();
    t.setLocalPosition(glm::vec3(0.0f));
    t.setLocalRotation(glm::quat(1, 0, 0, 0));
    t.setLocalScale(glm::vec3(1.0f));
}

// A shooter dead or gone heals no more.
bool shooterAlive(const Transform& shooter) {
    const GameObject& tank = shooter.gameObject();
    if (!tank.activeInHierarchy() || tank.destroyPending()) return false;
    const auto* health = tank.getComponent<HitTarget>();
    return health && !health->dead();
}

} // namespace

void Skill18::afterBlast(Collider& struck, const std::vector<BlastHit>& hits) {
    for (const BlastHit& hit : hits) {
        if (hit.calls.dealt() <= 0) continue;  // a shield took it: nothing to heal from
        Transform* shooter = targetTransform.get();
        if (!shooter || !shooterAlive(*shooter)) return;
        heal(*shooter, struck.gameObject());
    }
}

void Skill18::heal(Transform& shooter, GameObject& struck) {
    placeOn(prefabBloodPlus, shooter);
    placeOn(prefabBloodMinus, struck.transform());
    auto* health = shooter.gameObject().getComponent<HitTarget>();
    if (health && health->heal(kHeal)) FloatingTextController::CreateFloatingText(std::to_string(kHeal), shooter, true);
}

} // namespace ta
