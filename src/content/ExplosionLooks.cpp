/*
 * Turns a BurstLook, a plain bundle of colour, sizes, times and a sound name, into templates that
 * build particles and an audio source when they are run. The handOver overloads store such a
 * template on a bullet, shell or bolt, which then has its effect ready for later. Templates with a
 * sound first register the generated clips through ensureSounds, which may run again and again
 * because registerSounds skips names already present. The clips are computed from decaying noise
 * instead of being loaded, and the two line styles only set up a LineRenderer the caller owns.
 */
#include "content/ExplosionLooks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "projectiles/EffectLifetime.h"
#include "projectiles/ExplosiveBullet.h"
#include "projectiles/LightningBolt.h"
#include "projectiles/ShellD.h"
#include "projectiles/ShellExplosion.h"
#include "projectiles/ShellExplosionCompetitor.h"

namespace ta {

namespace {

constexpr int kSampleRate = 22050;

// One colour per bullet type, close to the tank type's own colour family, all bright enough to
// read against the arenas' ground.
constexpr std::array<glm::vec4, 10> kBulletColors{{
    {1.00f, 0.85f, 0.20f, 1.0f},  // 0 yellow
    {1.00f, 0.45f, 0.10f, 1.0f},  // 1 orange
    {0.55f, 1.00f, 0.30f, 1.0f},  // 2 green, five small pops
    {0.30f, 0.80f, 1.00f, 1.0f},  // 3 sky blue
    {1.00f, 0.25f, 0.20f, 1.0f},  // 4 red bomb
    {0.90f, 0.40f, 1.00f, 1.0f},  // 5 violet
    {1.00f, 0.60f, 0.80f, 1.0f},  // 6 pink split shell
    {1.00f, 1.00f, 0.60f, 1.0f},  // 7 pale volley
    {0.40f, 1.00f, 0.90f, 1.0f},  // 8 cyan homing shell
    {1.00f, 0.20f, 0.40f, 1.0f},  // 9 laser
}};

// Decaying noise with a low rumble: a boom whose length and pitch set how big it feels.
std::vector<float> boom(float seconds, float decay, float rumbleHz, std::uint32_t seed) {
    // The clip length given to addGenerated in registerSounds is the same product, about 19845
    // samples for 0.9 seconds, so both have to change together.
    const int n = static_cast<int>(seconds * kSampleRate);
    std::vector<float> samples(n);
    std::uint32_t rng = seed;
    float smooth = 0.0f;
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps at 32 bits, which this generator relies on; a fixed seed gives
        // the same samples on every run.
        rng = rng * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 0 to 2^24 - 1; dividing by 2^23 and taking off 1 maps
        // that to -1 up to just under 1.
        const float noise = static_cast<float>(rng >> 8) / static_cast<float>(1u << 23) - 1.0f;
        // Each sample moves 35% of the way to the new noise: from 0 with noise 1 it goes to 0.35,
        // then with 1 again to about 0.58.
        smooth += (noise - smooth) * 0.35f;  // takes the hiss off
        const float t = static_cast<float>(i) / kSampleRate;
        // With the values in kSounds the envelope is down to between 1 and 2 percent at the end,
        // for example exp(-5 * 0.9) = 0.011, so the cut there is hardly heard.
        const float envelope = std::exp(-decay * t);
        const float rumble = std::sin(2.0f * 3.14159265f * rumbleHz * t);
        // Both parts stay within -1 to 1 and the weights add up to 1, so the mix can't leave that
        // range.
        samples[i] = envelope * (0.7f * smooth + 0.3f * rumble);
    }
    return samples;
}

// Sets up a single burst: no looping, a rate of 0 and all particles from burstCount. It doesn't
// start on its own, so the owner must play it or switch playOnAwake on, as bombExplosionPrefab
// does.
ParticleSystem* addParticles(GameObject& object, const BurstLook& look) {
    auto* particles = object.addComponent<ParticleSystem>();
    auto& main = particles->main();
    main.duration = look.duration;
    main.looping = false;
    main.startLifetime = look.lifetime;
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startColor = look.color;
    main.gravityModifier = 0.2f;
    main.playOnAwake = false;
    particles->emission().rateOverTime = 0;
    particles->emission().burstCount = look.count;
    particles->shape().radius = look.size * 0.5f;
    return particles;
}

} // namespace

BurstLook ExplosionLooks::shellExplosion() {
    BurstLook look;
    look.color = {1.0f, 0.55f, 0.1f, 1.0f};
    look.size = 0.9f;
    look.speed = 6.0f;
    look.count = 40;
    // Keep the duration above the particle lifetime, as the other looks do too, so that a burst
    // fired at the start has died out before the effect's time is up.
    look.duration = 1.0f;
    look.lifetime = 0.8f;
    look.sound = kShellSound;
    return look;
}

BurstLook ExplosionLooks::bombExplosion() {
    BurstLook look;
    look.color = {1.0f, 0.35f, 0.05f, 1.0f};
    look.size = 1.6f;
    look.speed = 14.0f;
    look.count = 90;
    look.duration = 1.5f;
    look.lifetime = 1.2f;
    look.sound = kBombSound;
    return look;
}

BurstLook ExplosionLooks::bulletBurst(int bulletType) {
    BurstLook look;
    // An index outside the table leaves the default colour, and the remaining fields keep the
    // BurstLook defaults unless a case below changes them.
    if (bulletType >= 0 && bulletType < static_cast<int>(kBulletColors.size())) look.color = kBulletColors[bulletType];
    if (bulletType == 2) {  // five at a time: smaller each
        look.size = 0.35f;
        look.count = 12;
    }
    if (bulletType == 4) {  // the bouncing bomb bursts bigger
        look.size = 0.8f;
        look.count = 40;
        look.speed = 7.0f;
        look.sound = kShellSound;
    }
    return look;
}

Prefab ExplosionLooks::burst(const BurstLook& look) {
    // The look is captured by value because the template can run after the caller's look is gone;
    // handOver passes a temporary. Only the pointer of the sound name is copied, so the name must
    // live as long as the template, as the class constants do.
    return Prefab(kBurstChildName, [look](GameObject& root) {
        ensureSounds(root.engine());
        addParticles(root, look);
        root.addComponent<AudioSource>(look.sound);
    });
}

Prefab ExplosionLooks::lightningLine() {
    return Prefab("LightningLine", [](GameObject& root) { styleLightning(*root.addComponent<LineRenderer>()); });
}

// The bullet type is read now and its look fixed in the template, so a later change of type would
// need another hand-over.
void ExplosionLooks::handOver(ExplosiveBullet& bullet) { bullet.burstLook = burst(bulletBurst(bullet.traits().bulletType)); }
void ExplosionLooks::handOver(ShellExplosion& shell) { shell.burstLook = burst(shellExplosion()); }
void ExplosionLooks::handOver(ShellExplosionCompetitor& shell) { shell.burstLook = burst(shellExplosion()); }
void ExplosionLooks::handOver(ShellD& shell) { shell.burstLook = burst(shellExplosion()); }
void ExplosionLooks::handOver(LightningBolt& bolt) { bolt.lineLook = lightningLine(); }

Prefab ExplosionLooks::bombExplosionPrefab() {
    return Prefab("BombExplosion", [](GameObject& root) {
        ensureSounds(root.engine());
        BurstLook look = bombExplosion();
        ParticleSystem* particles = addParticles(root, look);
        // Overrides the waiting state that addParticles sets, since no shell is there to trigger
        // this effect.
        particles->main().playOnAwake = true;
        auto* sound = root.addComponent<AudioSource>(look.sound);
        sound->setPlayOnAwake(true);
        // The 1.5 seconds cover both the 1.2 second particles and the 1.4 second bomb clip.
        root.addComponent<EffectLifetime>()->seconds = look.duration;
    });
}

void ExplosionLooks::styleLaser(LineRenderer& line, bool player) {
    line.setUseWorldSpace(true);
    // The two points are the beam's ends in world space; the caller places them. styleLightning
    // sets no count, so there the caller decides that as well.
    line.setPositionCount(2);
    line.setWidth(0.35f, 0.2f);
    const glm::vec4 core = player ? glm::vec4(0.3f, 0.9f, 1.0f, 1.0f) : glm::vec4(1.0f, 0.2f, 0.35f, 1.0f);
    line.setColors(core, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
    line.material().setUnlit(true);
}

void ExplosionLooks::styleLightning(LineRenderer& line) {
    line.setUseWorldSpace(true);
    line.setWidth(0.12f, 0.08f);
    line.setColors({0.85f, 0.9f, 1.0f, 0.9f}, {0.6f, 0.7f, 1.0f, 0.6f});
    line.material().setUnlit(true);
}

void ExplosionLooks::ensureSounds(Engine& engine) { registerSounds(engine.service<AudioService>().clips()); }

// Adds each missing clip with its length and a function that computes the samples. The function
// holds its own copy of the table row and calls boom when the samples are asked for.
void ExplosionLooks::registerSounds(AudioClipRegistry& clips) {
    struct Sound {
        const char* name;
        float seconds, decay, rumbleHz;
        std::uint32_t seed;
    };
    static constexpr std::array<Sound, 3> kSounds{{
        {kShellSound, 0.9f, 5.0f, 55.0f, 11u},
        {kBulletSound, 0.35f, 12.0f, 90.0f, 23u},
        {kBombSound, 1.4f, 3.0f, 40.0f, 37u},
    }};
    // Made when first played aloud: the headless game only needs the lengths.
    for (const Sound& s : kSounds)
        if (!clips.contains(s.name))
            clips.addGenerated(s.name, static_cast<int>(s.seconds * kSampleRate), kSampleRate,
                               [s] { return boom(s.seconds, s.decay, s.rumbleHz, s.seed); });
}

} // namespace ta
