// The nearest-target rule of the turret and the homing shots of both cannons: walk the list in
// order, skip missing, inactive and excluded entries, and take an entry when it is not farther
// than the best so far, so the later of equally near entries wins.
#pragma once
#include <span>

#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace ta {

class Transform;

struct TargetChoice {
    Transform* target = nullptr;
    float distance = 0.0f;

    static TargetChoice nearest(std::span<const Ref<Transform>> list, const glm::vec3& from, const Transform* excluded);
};

} // namespace ta
