/*
 * Makes a tank's explosion ahead of time and shows it later: prepare fills the caller's particle
 * and sound handles, which the caller hands back to show along with the object.
 */
#include "combat/TankExplosion.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "state/SoundRule.h"

namespace ta {

GameObject* TankExplosion::prepare(Component& tank, const Prefab& prefab, Ref<ParticleSystem>& particles,
                                   Ref<AudioSource>& sound) {
    if (!prefab) return nullptr;
    GameObject* boom = tank.engine().instantiate(prefab, tank.transform().position(), glm::quat(1, 0, 0, 0));
    particles = boom->getComponentInChildren<ParticleSystem>(true);
    sound = boom->getComponentInChildren<AudioSource>(true);
    boom->setActive(false);
    return boom;
}

void TankExplosion::show(GameObject& explosion, const glm::vec3& at, ParticleSystem* particles, AudioSource* sound) {
    // Moved while still hidden, so it does not appear for a moment at its old place.
    explosion.transform().setPosition(at);
    explosion.setActive(true);
    if (particles) particles->play();
    SoundRule::play(sound);
}

} // namespace ta
