/*
 * Finds the nearest active entry of a list in one pass; if no entry qualifies, the target stays
 * null and the distance 0.
 */
#include "player/TargetChoice.h"

#include "platform/GameObject.h"

namespace ta {

TargetChoice TargetChoice::nearest(const std::vector<Transform*>& list, const glm::vec3& from, const Transform* excluded) {
    TargetChoice best;
    for (Transform* t : list) {
        if (!t || t == excluded || !t->gameObject().activeInHierarchy()) continue;
        const float d = glm::distance(t->position(), from);
        // The null test admits the first candidate, whose distance would otherwise lose against
        // the initial 0.
        if (!best.target || d <= best.distance) best = {t, d};
    }
    return best;
}

} // namespace ta
