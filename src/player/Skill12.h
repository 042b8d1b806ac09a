// A shell of the bullet rain: falls from above the arena, blasts the tanks of the side it strikes
// (15 damage within 5 units) and vanishes silently when it meets nothing within 2 s. It loops its
// whistle while it falls.
#pragma once
#include <cstdint>

#include "platform/Ref.h"
#include "player/SkillSoundLoop.h"

namespace ta {

class AudioSource;
class GameObject;
class ParticleSystem;

class Skill12 : public SkillSoundLoop {
public:
    static constexpr int kDamage = 15;

    std::uint32_t m_TankMask = 0xFFFFFFFFu;
    Ref<ParticleSystem> m_ExplosionParticles;
    Ref<AudioSource> m_ExplosionAudio;
    int m_MaxDamage = 0;
    int m_MaxDamageAI = 0;
    float m_MaxLifeTime = 2.0f;
    int m_MaxDamageStones = 50;
    float m_ExplosionRadius = 5.0f;
    Ref<GameObject> assetsNT;

    void start() override;
    void onTriggerEnter(Collider& other) override;

private:
    bool exploded_ = false;
};

} // namespace ta
