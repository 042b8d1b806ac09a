// How explosions, bullet bursts and beams look and sound: bright, short particle bursts coloured by
// who fired and what (a glance tells a big shell blast from a small bullet pop), a bomb's wide
// flash, the laser's hot line with its lightning, and the synthesised sounds they play.
#pragma once
#include <glm/glm.hpp>

#include "platform/Prefab.h"

namespace ta {

class AudioClipRegistry;
class Engine;
class ExplosiveBullet;
class LightningBolt;
class LineRenderer;
class ShellD;
class ShellExplosion;
class ShellExplosionCompetitor;

struct BurstLook {
    glm::vec4 color{1.0f, 0.6f, 0.1f, 1.0f};
    float size = 0.5f;       // particle size, world units
    float speed = 4.0f;      // how fast the burst spreads
    int count = 24;          // particles at once
    float duration = 0.6f;   // seconds until the effect is removed
    float lifetime = 0.5f;   // seconds each particle lives
    const char* sound = "ShellBurst";  // ExplosionLooks::kBulletSound
};

class ExplosionLooks {
public:
    static constexpr const char* kShellSound = "ShellExplosion";
    static constexpr const char* kBulletSound = "ShellBurst";
    static constexpr const char* kBombSound = "BombExplosion";
    static constexpr const char* kBurstChildName = "Explosion";

    static BurstLook shellExplosion();
    static BurstLook bombExplosion();
    // The burst of cannon bullet type 0..9; an unknown type gets the plain bullet look.
    static BurstLook bulletBurst(int bulletType);

    // The burst a shell shows when it explodes: "Explosion", a particle burst that waits for its
    // explosion with the burst sound on the same object, so the sound outlives the shell.
    static Prefab burst(const BurstLook& look);
    // A bomb's explosion, shown where it is created and gone when its particles are.
    static Prefab bombExplosionPrefab();

    // The lightning beside a laser beam: a thin, pale, unlit line.
    static Prefab lightningLine();

    // What a template hands over to the shell or beam it builds without particles of its own:
    // the bullet's burst by bullet type, the plain shells' blast, the lightning's line.
    static void handOver(ExplosiveBullet& bullet);
    static void handOver(ShellExplosion& shell);
    static void handOver(ShellExplosionCompetitor& shell);
    static void handOver(ShellD& shell);
    static void handOver(LightningBolt& bolt);

    static void styleLaser(LineRenderer& line, bool player);
    static void styleLightning(LineRenderer& line);

    // Puts the explosion sounds in the registry unless they are there already.
    static void registerSounds(AudioClipRegistry& clips);
    // The same for an engine's sounds: every template with a burst calls it as it builds.
    static void ensureSounds(Engine& engine);
};

} // namespace ta
