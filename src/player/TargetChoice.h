// The nearest-target rule of the turret and the homing shots: walk the list in order, skip
// missing, inactive and excluded entries, and take an entry when it is not farther than the best
// so far, so the later of equally near entries wins.
#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace ta {

class Transform;

struct TargetChoice {
    Transform* target = nullptr;
    float distance = 0.0f;

    static TargetChoice nearest(const std::vector<Transform*>& list, const glm::vec3& from, const Transform* excluded);
};

} // namespace ta
