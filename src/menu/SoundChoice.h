// The player's music and sound choices made in the settings, kept in the stored preferences.
// They are apart from the shared switches `onOffMusic` and `onOffSound`, which battles also turn
// off for a while (the deathmatch result silences the effects): the menu starts from the stored
// choice, whatever a battle left the switches at.
#pragma once

namespace ta {

class SoundChoice {
public:
    static constexpr const char* kMusicKey = "musicOn";
    static constexpr const char* kSoundKey = "soundOn";

    // On unless the player switched it off.
    static bool music();
    static bool sound();
    static void storeMusic(bool on);
    static void storeSound(bool on);
    // The shared switches take the stored choices.
    static void applyStored();
};

} // namespace ta
