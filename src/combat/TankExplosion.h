// The explosion of a dying tank, the player's and a competitor's alike: made hidden beside the
// tank when the tank is created, shown where the tank is when it dies, its sound by the game's
// sound rule.
#pragma once
#include <glm/glm.hpp>

#include "platform/Ref.h"

namespace ta {

class AudioSource;
class Component;
class GameObject;
class ParticleSystem;
class Prefab;

class TankExplosion {
public:
    TankExplosion() = delete;

    // A hidden copy of `prefab` at the tank's position, outside the tank so that it can outlive
    // it; its particles and sound go into the two handles. Null without a template.
    static GameObject* prepare(Component& tank, const Prefab& prefab, Ref<ParticleSystem>& particles,
                               Ref<AudioSource>& sound);
    // Moves the explosion to `at`, shows it, plays its particles and its sound.
    static void show(GameObject& explosion, const glm::vec3& at, ParticleSystem* particles, AudioSource* sound);
};

} // namespace ta
