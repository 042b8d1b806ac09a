// A shell that only shows its explosion: it bursts on its first contact and damages nothing.
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;
class ParticleSystem;

class ShellD : public Component {
public:
    std::uint32_t m_TankMask = 0xFFFFFFFFu;  // not searched: this shell hurts nobody
    Ref<ParticleSystem> m_ExplosionParticles;
    Ref<AudioSource> m_ExplosionAudio;
    Prefab burstLook;  // added when the template gave no particles
    int m_MaxDamage = 0;
    float m_ExplosionForce = 1000;
    float m_MaxLifeTime = 2;
    float m_ExplosionRadius = 5;

    void start() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool exploded_ = false;
};

} // namespace ta
