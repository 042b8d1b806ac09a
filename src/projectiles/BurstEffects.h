// What an explosion leaves behind: its particles taken out of the dying shell, played, and
// removed once their cycle is over; its sound unconditionally (SoundRule for the game's rule).
#pragma once
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;
class GameObject;
class ParticleSystem;

class BurstEffects {
public:
    // Templates normally link a shell's effects; when they do not, the shell's own particle child
    // is taken, and without one a copy of `look` (the burst its template handed over) is added
    // under the shell. The sound is the one on the particles' object.
    static void linkEffects(GameObject& shell, Ref<ParticleSystem>& particles, Ref<AudioSource>& sound,
                            const Prefab& look);
    // Moves the particle object out of the shell, under `container` (the scene root when null),
    // plays it and destroys it after the system's main duration.
    static void releaseParticles(ParticleSystem* particles, GameObject* container);
    // Played whatever the game's sound setting says.
    static void playSound(AudioSource* sound);
};

} // namespace ta
