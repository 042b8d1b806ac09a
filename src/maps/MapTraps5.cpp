/*
 * Starts an eruption sequence on a timer: a first wave of balls, a random pause, then a second
 * wave. Each wave sets `check`, which update() uses once to play the volcanoes' effects and then
 * clears. The angle methods fill the rdX and rdY fields for one volcano, and throwBall() must use
 * them before the next volcano overwrites them.
 */
#include "maps/MapTraps5.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

void MapTraps5::start() {
    for (const Ref<Transform>& v : volcano) {
        // A volcano without an effect is left out, so indices in eruptionEffects_ need not match
        // those in `volcano`.
        Transform* effect = v ? v->child(2) : nullptr;
        if (auto* particles = effect ? effect->gameObject().getComponent<ParticleSystem>() : nullptr)
            eruptionEffects_.emplace_back(particles);
    }
}

void MapTraps5::update() {
    timeMake += Time::deltaTime();
    if (timeMake >= kEruptionSeconds) {
        // The clock starts at 0, so the first eruption comes after a full interval, not at start.
        timeMake = 0;
        stVolcanic = startSequence(eruption());
    }
    showEruptionEffects(check);
    // Cleared after use, so a wave calls play() in one frame, and the next frame stops the effects
    // that are still playing unless another wave has begun.
    check = false;
}

Sequence MapTraps5::eruption() {
    FirstWave();
    // The longest pause, 2.5 s, is shorter than the 3 s between eruptions, which keeps the waves
    // of two eruptions from mixing.
    co_await waitSeconds(Random::range(0.0f, kMostSecondWaveDelay));
    SecondWave();
}

void MapTraps5::showEruptionEffects(bool on) {
    for (const Ref<ParticleSystem>& particles : eruptionEffects_) {
        if (!particles) continue;
        if (on) particles->play();
        else if (particles->isPlaying()) particles->stop();
    }
}

// Each volcano throws toward the arena from where it stands: the draws keep those directions.
void MapTraps5::anglesOfFirstWave(int i) {
    // rdX1 is the pitch and rdY1 the yaw, in degrees relative to the vent's own pose. In each case
    // one is fixed and the other drawn. The cases follow the order of `volcano`, so reordering
    // that list changes which way each one throws.
    switch (i) {
    case 0: rdX1 = Random::range(-25, 0); rdY1 = 30; break;
    case 1: rdX1 = Random::range(-30, 0); rdY1 = -40; break;
    case 2: rdX1 = 30; rdY1 = Random::range(0, 40); break;
    case 3: rdX1 = Random::range(0, 30); rdY1 = 40; break;
    default: break;  // further volcanoes reuse the last angles
    }
}

void MapTraps5::anglesOfSecondWave(int i) {
    // Same scheme as the first wave, with its own ranges and fields, so that the two waves take
    // different directions.
    switch (i) {
    case 0: rdX2 = -30; rdY2 = Random::range(0, 30); break;
    case 1: rdX2 = Random::range(-50, -10); rdY2 = 30; break;
    case 2: rdX2 = Random::range(-10, 20); rdY2 = -30; break;
    case 3: rdX2 = 30; rdY2 = Random::range(-10, 20); break;
    default: break;
    }
}

void MapTraps5::FirstWave() {
    check = true;
    for (int i = 0; i < static_cast<int>(volcano.size()); ++i) {
        anglesOfFirstWave(i);
        throwBall(i, 0, rdX1, rdY1, kFirstWaveSpeed, true);
    }
}

// The second wave is never the player's: in a campaign level it hurts the player only.
void MapTraps5::SecondWave() {
    check = true;
    for (int i = 0; i < static_cast<int>(volcano.size()); ++i) {
        anglesOfSecondWave(i);
        throwBall(i, 1, rdX2, rdY2, kSecondWaveSpeed, false);
    }
}

void MapTraps5::throwBall(int i, int vent, int pitch, int yaw, float speed, bool playersInCampaign) {
    const Transform* v = volcano[static_cast<size_t>(i)].get();
    const Transform* from = v ? v->child(vent) : nullptr;
    // Only this ball is skipped; the wave goes on with the other volcanoes.
    if (!from) {
        warnOnce("a volcano without its vents");
        return;
    }
    GameObject* ball = makeHazard(prefabStone, from->position(), from->rotation(),
                                  traps ? &traps->transform() : nullptr, playersInCampaign);
    if (!ball) return;
    Transform& t = ball->transform();
    // Turned in its own frame: yaw about its up, then pitch about its turned right.
    const glm::quat turn = glm::angleAxis(glm::radians(static_cast<float>(yaw)), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(static_cast<float>(pitch)), glm::vec3(1, 0, 0));
    // Multiplied from the right, the turn is added to the vent's rotation in the ball's own frame.
    // It must come before the velocity is set, because that reads the turned forward.
    t.setRotation(t.rotation() * turn);
    t.setLocalScale(glm::vec3(kBallScale));
    if (auto* body = ball->getComponent<Rigidbody>()) body->setVelocity(t.forward() * speed);
}

} // namespace ta
