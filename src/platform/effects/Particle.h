// One live particle of a particle system, in the system's simulation space.
#pragma once
#include <glm/glm.hpp>

namespace ta {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 1.0f;
    float age = 0.0f;       // seconds since it was emitted
    float lifetime = 1.0f;  // seconds it lives
};

} // namespace ta
