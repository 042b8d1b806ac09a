// The sound rule every battle component follows: in the demo battle behind the start menu a
// sound is stopped; in any other battle it plays only while the game's sound is on.
#pragma once
#include <string>

namespace ta {

class AudioSource;
class Transform;

class SoundRule {
public:
    SoundRule() = delete;

    // Applies the rule to `source`; nothing without one.
    static void play(AudioSource* source);
    // Applies it to the sound named `name` under the tank's child "Audios". False when the tank
    // has no such sound.
    static bool playTankSound(Transform* tank, const std::string& name);
};

} // namespace ta
