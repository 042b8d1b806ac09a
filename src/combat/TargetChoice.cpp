/*
 * Picks the nearest usable target in one pass over the list, with a null target when none
 * qualifies.
 */
#include "combat/TargetChoice.h"

#include "platform/GameObject.h"

namespace ta {

TargetChoice TargetChoice::nearest(std::span<const Ref<Transform>> list, const glm::vec3& from, const Transform* excluded) {
    TargetChoice best;
    for (const Ref<Transform>& entry : list) {
        Transform* t = entry.get();
        if (!t || t == excluded || !t->gameObject().activeInHierarchy()) continue;
        const float d = glm::distance(t->position(), from);
        // The null check lets the first entry in; an entry 5 away would lose against the starting
        // distance of 0.
        if (!best.target || d <= best.distance) best = {t, d};
    }
    return best;
}

} // namespace ta
