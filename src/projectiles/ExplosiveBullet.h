// The pattern of the explosive cannon bullets: damage fixed at start from the shooter, a burst
// without damage at the end of a short range, and on contact the tag-matched blast through the
// shields, then the burst. Each member of the bullet family sets its own traits.
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "state/gameInfor.h"

namespace ta {

class AudioSource;
class GameObject;
class ParticleSystem;

struct BulletTraits {
    int bulletType = 0;          // the cannon bullet type it belongs to (its look)
    int baseDamage = 10;         // campaign and background competitors: 2 x level + this
    float range = 0;             // seconds of flight before the burst in the air; 0: no range
    bool hitsStones = true;      // a destructible stone struck takes the stone damage
    bool defaultLayers = false;  // blast on the default query layers instead of m_TankMask
    bool burstSound = false;     // plays m_ExplosionAudio with the burst
};

class ExplosiveBullet : public Component {
public:
    // --- set by the cannon right after creating the bullet ---
    int idTank = -1;
    bool isPlayer = false;
    bool bossBullet = false;

    // --- template data and state ---
    gameInfor game;
    std::uint32_t m_TankMask = 0xFFFFFFFFu;
    Ref<ParticleSystem> m_ExplosionParticles;
    Ref<AudioSource> m_ExplosionAudio;  // members without a burst sound leave it unused
    Prefab burstLook;                   // added when the template gave no particles
    int m_MaxDamage = 0;
    int m_MaxDamageStones = 50;
    float m_ExplosionRadius = 5;
    Ref<GameObject> assetsNT;
    float m_MaxLifeTime = 2;
    float time = 0;

    const BulletTraits& traits() const { return traits_; }
    // True once it has burst, on contact or at the end of its range.
    bool hasBurst() const { return burst_; }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

protected:
    ExplosiveBullet(BulletTraits traits, float creationLifeTime);
    // The member's own set-up once the damage is known; the default gives the bullet its range.
    virtual void setUp();
    // Takes the particles out, plays them and the sound, and removes the bullet.
    void burst();

private:
    void findEffects();

    BulletTraits traits_;
    bool burst_ = false;
};

} // namespace ta
