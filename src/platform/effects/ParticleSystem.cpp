/*
 * Runs an emission cycle and moves the particles it produces, one step per frame through update()
 * and simulate(). A step ages and removes old particles first, then emits new ones through emit()
 * and emitOne(), and last works out whether the system still counts as playing. play() resets the
 * clock, the carried fraction and the generator before its burst, so the burst draws from a fresh
 * seed. RenderWorld holds the system between onEnable() and onDisable().
 */
#include "platform/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/render/RenderWorld.h"

namespace ta {

// fn is a plain function pointer, so the lambdas passed in cannot capture; arg carries the one
// value they may need.
void ParticleSystem::forEachSystem(bool withChildren, void (*fn)(ParticleSystem&, bool), bool arg) {
    if (!withChildren) {
        fn(*this, arg);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().getComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* ps : all) fn(*ps, arg);
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& ps, bool) {
        ps.playing_ = ps.emitting_ = true;
        ps.time_ = 0;
        ps.emitCarry_ = 0;
        // Seed 0 becomes 1, because xorshift never leaves a zero state.
        ps.rng_ = ps.seed_ ? ps.seed_ : 1u;  // every play of one effect looks the same
        ps.emit(ps.emission_.burstCount);
    }, false);
}

void ParticleSystem::stop(bool withChildren, bool clear) {
    forEachSystem(withChildren, [](ParticleSystem& ps, bool clearToo) {
        ps.emitting_ = false;
        if (clearToo) ps.particles_.clear();
        // Particles left alive keep the system playing until simulate() has removed the last one.
        ps.playing_ = !ps.particles_.empty();
    }, clear);
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& ps, bool) {
        ps.particles_.clear();
        ps.playing_ = ps.emitting_;
    }, false);
}

float ParticleSystem::nextFloat() {
    // xorshift32: small, fast and the same on every machine.
    if (rng_ == 0) rng_ = seed_ ? seed_ : 1u;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never
    // rounds up to 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::emit(int count) {
    if (engine().config().unseen) return;  // the cycle still runs: playing and emitting keep their meaning
    // Particles over the limit are dropped, not owed: with 495 alive and a limit of 500, a burst
    // of 20 adds 5.
    for (int i = 0; i < count && particleCount() < main_.maxParticles; ++i) emitOne();
}

void ParticleSystem::emitOne() {
    // A direction spread evenly over the sphere, a start point inside the shape along it.
    const float z = nextFloat() * 2.0f - 1.0f;
    const float angle = nextFloat() * 6.2831853f;
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    glm::vec3 direction(ring * std::cos(angle), z, ring * std::sin(angle));
    // Volume grows with the cube of the radius, so the cube root fills the sphere evenly: a draw
    // of 0.125 lands at half the radius.
    const float depth = std::cbrt(nextFloat()) * shape_.radius;
    Particle p;
    // World particles take the object's rotation and position once, at birth, and do not follow it
    // later; local ones are placed by worldPosition() on each call.
    if (main_.simulationSpace == SimulationSpace::World) {
        direction = transform().rotation() * direction;
        p.position = transform().position() + direction * depth;
    } else {
        p.position = direction * depth;
    }
    p.velocity = direction * main_.startSpeed;
    p.color = main_.startColor;
    p.size = main_.startSize;
    // simulate() divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(main_.startLifetime, 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    // Written as a negation so that NaN is refused too.
    if (!(dt > 0)) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= main_.gravityModifier * kGravity * dt;
        p.position += p.velocity * dt;
        p.color.w = main_.startColor.w * std::max(0.0f, 1.0f - p.age / p.lifetime);
    }
    // Removing before emitting makes room under maxParticles for this step's new particles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        const float cycle = std::max(main_.duration, 1e-3f);
        const float emitting = std::min(dt, std::max(0.0f, cycle - time_));  // the part of dt inside the cycle
        time_ += dt;
        emitCarry_ += emission_.rateOverTime * emitting;
        // Whole particles are emitted and the fraction waits: at 10 per second and steps of 0.016
        // s the carry grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
        const int due = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(due);
        emit(due);
        if (time_ >= cycle) {
            if (main_.looping) {
                // Keeps the overshoot, so 1.2 s into a 1 s cycle continues at 0.2 s. A step
                // spanning several cycles still gives one burst.
                time_ = std::fmod(time_, cycle);
                emit(emission_.burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    playing_ = emitting_ || !particles_.empty();
}

glm::vec3 ParticleSystem::worldPosition(const Particle& p) const {
    return main_.simulationSpace == SimulationSpace::World ? p.position : transform().transformPoint(p.position);
}

void ParticleSystem::onEnable() {
    engine().service<RenderWorld>().add(this);
    // Only this system is started, as a child system starts itself in its own onEnable().
    if (main_.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    if (auto* world = engine().findService<RenderWorld>()) world->remove(this);
    emitting_ = playing_ = false;
    particles_.clear();
}

void ParticleSystem::update() { simulate(static_cast<float>(engine().time().deltaTime)); }

} // namespace ta
