// The engine's one seeded random generator. Integer draws include a and exclude b; float draws
// include both ends.
#pragma once
#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace ta {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed) { gen_.seed(seed); }

    int range(int a, int b);                // [a, b); a when b <= a
    float range(float a, float b);          // [a, b]
    float value();                          // [0, 1]
    glm::vec3 insideUnitSphere();
    glm::vec2 insideUnitCircle();

private:
    std::uint64_t next();
    std::mt19937_64 gen_;
};

// Draws from the running engine's generator.
class Random {
public:
    static int range(int a, int b);
    static float range(float a, float b);
    static float value();
    static glm::vec3 insideUnitSphere();
    static glm::vec2 insideUnitCircle();
};

} // namespace ta
