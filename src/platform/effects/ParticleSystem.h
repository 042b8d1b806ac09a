// A particle effect with a small deterministic model: while playing it emits a burst at the start
// and then a steady rate for its main duration (again and again when looping); particles fly from
// a sphere around the object at the start speed, fall with the gravity factor, fade out over their
// lifetime. Its own seeded generator keeps the engine's random draws untouched. play() and stop()
// reach the particle systems of the children too, as effects are built from several.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/effects/Particle.h"

namespace ta {

class ParticleSystem : public Component {
public:
    enum class SimulationSpace { Local, World };
    static constexpr float kGravity = 9.81f;

    struct MainModule {
        float duration = 1.0f;        // seconds of one emission cycle
        bool looping = false;
        float startLifetime = 1.0f;   // seconds
        float startSpeed = 5.0f;
        float startSize = 0.3f;
        glm::vec4 startColor{1.0f};
        float gravityModifier = 0.0f;
        int maxParticles = 500;
        bool playOnAwake = true;      // plays each time its object becomes active
        SimulationSpace simulationSpace = SimulationSpace::World;
    };
    struct EmissionModule {
        float rateOverTime = 10.0f;   // particles per second
        int burstCount = 0;           // particles at the start of each cycle
    };
    struct ShapeModule {
        float radius = 0.5f;          // emitted from inside this sphere
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    // Restarts the cycle; particles already alive keep flying.
    void play(bool withChildren = true);
    // Stops emitting; live particles die out unless cleared.
    void stop(bool withChildren = true, bool clear = false);
    void clear(bool withChildren = true);
    // Emitting, or still showing particles after stop or the end of the cycle.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A live particle's position in world space, whatever the simulation space.
    glm::vec3 worldPosition(const Particle& p) const;
    // Emits this many particles at once, playing or not; none in an engine that is never seen.
    void emit(int count);
    // Advances the model by `dt` seconds (the engine does this every frame with the frame time).
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void emitOne();
    float nextFloat();  // [0, 1)
    void forEachSystem(bool withChildren, void (*fn)(ParticleSystem&, bool), bool arg);

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    std::vector<Particle> particles_;
    std::uint32_t seed_ = 0x2545F491u;
    std::uint32_t rng_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
};

} // namespace ta
