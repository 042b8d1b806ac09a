// A competitor's shell whose damage grows with the campaign level (level + 5; 1 in any other
// battle). Its blast reaches the player and deathmatch competitors only.
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;
class GameObject;
class ParticleSystem;

class ShellExplosionCompetitor : public Component {
public:
    static constexpr int kLevelBonus = 5;
    static constexpr int kOutsideCampaignDamage = 1;

    std::uint32_t m_TankMask = 0xFFFFFFFFu;
    Ref<ParticleSystem> m_ExplosionParticles;
    Ref<AudioSource> m_ExplosionAudio;
    Prefab burstLook;  // added when the template gave no particles
    int m_MaxDamage = 0;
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
