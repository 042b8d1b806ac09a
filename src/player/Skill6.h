// The terrain breaker's shell (skill id 5): breaks scenery and hurts destructible stones, never a
// tank. It bursts without a sound on its first contact or after 0.3 s, its dust left where it was.
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class ParticleSystem;

class Skill6 : public Component {
public:
    static constexpr float kLifetime = 0.3f;

    std::uint32_t m_TankMask = 0xFFFFFFFFu;  // not read: it blasts nobody
    Ref<ParticleSystem> m_ExplosionParticles;
    float m_MaxLifeTime = 2.0f;
    int m_MaxDamageStones = 50;
    float m_ExplosionRadius = 5.0f;  // not read
    Ref<GameObject> assetsNT;        // not looked up: the dust stays at the scene root
    float time = 0;

    bool hasBurst() const { return burst_; }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    void burst();
    bool burst_ = false;
};

} // namespace ta
