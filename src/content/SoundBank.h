// The game's sounds, synthesised at start so the game ships no sound files: one cannon shot per
// bullet type, the tank explosion, a UI click and the menu music loop.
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
    // Adds every clip the registry does not have yet.
    static void registerAll(AudioClipRegistry& clips);

    // The synthesis, exposed for tests: samples in [-1, 1].
    static std::vector<float> shot(float seconds, float pitchHz, float noise, unsigned seed);
    static std::vector<float> beam(float seconds, float fromHz, float toHz);
    static std::vector<float> explosion(float seconds, unsigned seed);
    static std::vector<float> click();
    static std::vector<float> menuLoop();
};

} // namespace ta
