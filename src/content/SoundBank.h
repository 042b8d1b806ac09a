// The game's sounds, synthesised so the game ships no sound files: one cannon shot per bullet
// type, the tank explosion, a UI click and the menu music loop. Each is made when it is first
// played aloud; a headless run only needs their names and lengths.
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
};

} // namespace ta
