// The blast hazard, written once: stones, meteorites, big fires and plane bombs (and the later
// arenas' lava balls, gun-tower bullets and snowballs) differ only in the data of their traits:
// how they touch, their radius, their damages by battle mode, their push, what makes them go
// off and what removes them, and which sound rule they follow. Each member class keeps its own
// name and fields.
#pragma once
#include <cstdint>

#include "maps/HazardPiece.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;
class Collider;
class ParticleSystem;

// Damages by battle mode: the construction values (the demo), the fixed value of a deathmatch,
// and a campaign level's formula perLevel x L + offset, never below zero.
struct HazardDamage {
    int player = 10;  // construction values
    int competitor = 1;
    int fixed = 5;
    int perLevel = 0;
    int offset = 0;

    int levelFormula(int level) const;
};

enum class HazardContact { Trigger, Collision };
enum class HazardEnd {
    FirstContact,  // explodes and goes on its first contact
    NamedObject,   // blasts on every contact, explodes only on the object of `endObject`
    Never,         // blasts on every contact; its controller removes it
};
enum class HazardSound {
    ExplosionRule,  // the explosion audio follows the sound rule as it goes off
    Loop,           // the object's own sound follows the sound loop rule while it lives
};

struct HazardBlastTraits {
    HazardContact contact = HazardContact::Trigger;
    float startRadius = 0;  // the radius set at start; 0 keeps the construction radius
    HazardDamage damage;
    bool pushes = false;  // every body in the radius gets the explosion push first
    HazardEnd end = HazardEnd::FirstContact;
    const char* endObject = nullptr;
    bool hitsStones = false;     // a destructible stone struck takes m_MaxDamageStones first
    bool ownLifetime = false;    // removes itself m_MaxLifeTime after start
    HazardSound sound = HazardSound::ExplosionRule;
    float safetyLifetime = 0;    // for launched members; 0 for those a controller removes
    bool competitorsTakePlayerDamage = false;  // competitors take m_MaxDamage, not m_MaxDamageAI
};

class HazardBlast : public HazardPiece {
public:
    // --- the fields the members share (scene data or set at start) ---
    std::uint32_t m_TankMask = 0xFFFFFFFFu;
    Ref<ParticleSystem> m_ExplosionParticles;
    Ref<AudioSource> m_ExplosionAudio;
    float m_ExplosionRadius = 5;
    int m_MaxDamage = 10;
    int m_MaxDamageAI = 1;
    float m_ExplosionForce = 0;
    float m_MaxLifeTime = 0;
    int m_MaxDamageStones = 50;
    bool check = false;  // the looping sound plays

    const HazardBlastTraits& traits() const { return traits_; }
    bool exploded() const { return exploded_; }

    // Damages for the running battle's damage rule.
    static void damagesByMode(const HazardDamage& damage, int& player, int& competitor);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

protected:
    explicit HazardBlast(const HazardBlastTraits& traits);

    void contact(Collider& struck);
    // The tag-matched blast on the struck side; the number of tanks it reached.
    int blastOn(Collider& struck);
    // Particles out and played, the object removed; the explosion sound by the sound rule when
    // `withSound` and the traits say so.
    void explode(bool withSound = true);

private:
    void push();

    HazardBlastTraits traits_;
    bool exploded_ = false;
    Ref<AudioSource> loopSound_;  // found once: every live hazard steps it every frame
};

} // namespace ta
