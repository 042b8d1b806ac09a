// The game's sounds, synthesised at start so the game ships no sound files: one cannon shot per
// bullet type, the tank explosion, a UI click, the menu music loop and the skills' sounds.
#pragma once
#include <string>
#include <vector>

namespace ta {

class AudioClipRegistry;

class SoundBank {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr const char* kTankExplosion = "TankExplosion";
    static constexpr const char* kClick = "Click";
    static constexpr const char* kMenuMusic = "MenuMusic";

    // The cannon sound of each bullet type, by type 0..9.
    static const std::vector<std::string>& cannonSounds();
    static constexpr float kClickSeconds = 0.05f;
    static constexpr float kMenuBeatSeconds = 0.25f;
    static constexpr float kMenuLoopSeconds = kMenuBeatSeconds * 16 * 4;  // four bars of sixteen beats

    // Adds every clip the registry does not have yet, with its length; no sample is made here.
    static void registerAll(AudioClipRegistry& clips);

    // The synthesis, exposed for tests: samples in [-1, 1].
    static std::vector<float> shot(float seconds, float pitchHz, float noise, unsigned seed);
    static std::vector<float> beam(float seconds, float fromHz, float toHz);
    static std::vector<float> explosion(float seconds, unsigned seed);
    static std::vector<float> click();
    static std::vector<float> menuLoop();

    // --- skill sounds: the lasting skills' loops and the invisibility chime ---
    static constexpr const char* kShieldSound = "SShield1";
    static constexpr const char* kTimedShieldSound = "SShield2";
    static constexpr const char* kSpeedSound = "SSpeedBoost";
    static constexpr const char* kQuickReloadSound = "SQuickReload";
    static constexpr const char* kEnlargeSound = "SEnlarge";
    static constexpr const char* kRainSound = "SBulletRain";
    static constexpr const char* kInvisibleSound = "SInvisible";

    // A steady hum of two close tones that swells `tremoloHz` times a second; loops seamlessly
    // when both frequencies and the swell make whole cycles in `seconds`.
    static std::vector<float> hum(float seconds, float baseHz, float tremoloHz);
    // A tone gliding from one pitch to another with a little vibrato, faded in and out.
    static std::vector<float> sweep(float seconds, float fromHz, float toHz, float vibratoHz);
    // Short mechanical clicks, `rateHz` a second.
    static std::vector<float> ticks(float seconds, float rateHz, unsigned seed);
    // A buzzing motor: a rough low tone with a faster rumble.
    static std::vector<float> motor(float seconds, float hz, unsigned seed);
    static void registerSkillSounds(AudioClipRegistry& clips);

    // --- skill shot sounds: what a cannon plays as it fires each shot skill (under the tank's
    // "Audios"), and the loops and bursts of the shots' own objects ---
    static const std::vector<std::string>& skillShotSounds();
    static constexpr const char* kPlaneSound = "SBomberPlane";
    static constexpr const char* kBloodSound = "SBloodDrain";
    static constexpr const char* kPushWaveSound = "SPushWave";
    static constexpr const char* kCrackleSound = "SCrackle";
    static void registerSkillShotSounds(AudioClipRegistry& clips);
};

} // namespace ta
