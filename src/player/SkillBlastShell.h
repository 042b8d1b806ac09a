// The pattern of the skills' exploding shells: on its first contact a shell blasts the tanks of
// the side it struck (the tag-matched blast, through the shields, the same damage to the player
// and to a competitor), then goes off. A short-lived member bursts harmlessly in the air at the
// end of its life; the others vanish silently when their life is over. Shells set each other off
// no more than they set off trigger volumes: they go off on solid things. Each member sets its
// traits.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "projectiles/BlastRules.h"

namespace ta {

class AudioSource;
class GameObject;
class ParticleSystem;

struct BlastShellTraits {
    int damage = 10;
    float radius = 5;
    float lifetime = 2;        // seconds
    bool burstsAtEnd = false;  // a burst in the air at the end of its life; else removed without one
    bool hitsStones = true;    // a destructible stone struck takes the stone damage
    bool burstSound = true;    // plays m_ExplosionAudio when it goes off
};

class SkillBlastShell : public Component {
public:
    std::uint32_t m_TankMask = 0xFFFFFFFFu;
    Ref<ParticleSystem> m_ExplosionParticles;
    Ref<AudioSource> m_ExplosionAudio;
    int m_MaxDamage = 0;
    int m_MaxDamageAI = 0;
    float m_MaxLifeTime = 2.0f;
    int m_MaxDamageStones = 50;
    float m_ExplosionRadius = 5.0f;
    Ref<GameObject> assetsNT;
    float time = 0;  // seconds since the start, counted by the short-lived members

    const BlastShellTraits& traits() const { return traits_; }
    // True once it went off, on contact or at the end of its life.
    bool hasGoneOff() const { return goneOff_; }
    // True when a short-lived member's life ends within the next `dt` seconds.
    bool endsWithin(float dt) const { return traits_.burstsAtEnd && time + dt >= m_MaxLifeTime; }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

protected:
    explicit SkillBlastShell(const BlastShellTraits& traits);
    // Runs before the blast's damage, on every contact that sets the shell off.
    virtual void beforeBlast(Collider& /*struck*/) {}
    // Runs after the blast's damage with the tanks it reached.
    virtual void afterBlast(Collider& /*struck*/, const std::vector<BlastHit>& /*hits*/) {}
    // Takes the particles out, plays them and the sound, and removes the shell.
    void goOff();

private:
    BlastShellTraits traits_;
    bool goneOff_ = false;
};

} // namespace ta
