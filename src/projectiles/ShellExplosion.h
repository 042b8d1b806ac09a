// A shell with fixed damage (20 to the player, 50 to a competitor) that explodes on its first
// contact with the tag-matched blast, or vanishes silently at the end of its life.
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;
class GameObject;
class ParticleSystem;

class ShellExplosion : public Component {
public:
    static constexpr int kPlayerDamage = 20;
    static constexpr int kCompetitorDamage = 50;

    std::uint32_t m_TankMask = 0xFFFFFFFFu;
    Ref<ParticleSystem> m_ExplosionParticles;
    Ref<AudioSource> m_ExplosionAudio;
    Prefab burstLook;  // added when the template gave no particles
    int m_MaxDamage = 0;
    int m_MaxDamageAI = 0;
    float m_ExplosionForce = 1000;  // no push is applied; kept for the templates
    float m_MaxLifeTime = 2;
    float m_ExplosionRadius = 5;
    int m_MaxDamageStones = 50;
    Ref<GameObject> assetsNT;

    void start() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool exploded_ = false;
};

} // namespace ta
