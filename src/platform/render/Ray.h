// A half line in world space: where it starts and the unit direction it points to.
#pragma once
#include <glm/glm.hpp>

namespace ta {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 pointAt(float distance) const { return origin + direction * distance; }
};

} // namespace ta
