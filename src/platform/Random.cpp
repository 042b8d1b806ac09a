/*
 * Turns 64-bit draws from one seeded Mersenne Twister into ints, floats and points, and forwards
 * the static Random calls to the current engine's generator. All draws share one state through
 * next(), so adding or removing a draw shifts the results that follow.
 */
#include "platform/Random.h"

#include "platform/Engine.h"

namespace ta {

std::uint64_t RandomGenerator::next() { return gen_(); }

int RandomGenerator::range(int a, int b) {
    if (b <= a) return a;
    // Widening before the subtraction avoids int overflow: a = -2000000000 and b = 2000000000 give
    // a span of 4000000000.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
}

float RandomGenerator::value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::range(float a, float b) { return a + (b - a) * value(); }

glm::vec3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        // Points of the cube outside the sphere are redrawn, which keeps the spread even but uses
        // a varying number of draws.
        const glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

int Random::range(int a, int b) { return Engine::current().random().range(a, b); }
float Random::range(float a, float b) { return Engine::current().random().range(a, b); }
float Random::value() { return Engine::current().random().value(); }
glm::vec3 Random::insideUnitSphere() { return Engine::current().random().insideUnitSphere(); }
glm::vec2 Random::insideUnitCircle() { return Engine::current().random().insideUnitCircle(); }

} // namespace ta
