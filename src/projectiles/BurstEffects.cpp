/*
 * Finds the particles and sound of a shell, then detaches and plays them when it bursts.
 * linkEffects has to run first, because it fills the references that callers later pass to the
 * other two methods.
 */
#include "projectiles/BurstEffects.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"

namespace ta {

void BurstEffects::linkEffects(GameObject& shell, Ref<ParticleSystem>& particles, Ref<AudioSource>& sound,
                               const Prefab& look) {
    if (!particles) particles = shell.getComponentInChildren<ParticleSystem>(true);
    if (!particles && look) {
        GameObject* burst = shell.engine().instantiate(look, &shell.transform());
        particles = burst->getComponentInChildren<ParticleSystem>(true);
    }
    // Comes last so that it can use particles found or created just above; a sound that is already
    // linked is kept.
    if (!sound && particles) sound = particles->gameObject().getComponent<AudioSource>();
}

void BurstEffects::releaseParticles(ParticleSystem* particles, GameObject* container) {
    if (!particles) return;
    GameObject& effect = particles->gameObject();
    // The effect must leave the shell before the caller destroys it, or it would be removed along
    // with its parent.
    effect.transform().setParent(container ? &container->transform() : nullptr);
    // The shell may have carried the effect inactive so that it showed nothing in flight.
    effect.setActive(true);
    particles->play();
    particles->engine().destroy(&effect, particles->main().duration);
}

void BurstEffects::playSound(AudioSource* sound) {
    if (sound) sound->play();
}

} // namespace ta
