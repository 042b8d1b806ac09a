/*
 * Keeps both choices as integers in the preferences through two shared helpers, and copies them
 * into the GeneralScript switches on request.
 */
#include "menu/SoundChoice.h"

#include "platform/Preferences.h"
#include "state/GeneralScript.h"

namespace ta {

namespace {
constexpr int kOn = 1;
constexpr int kOff = 0;

// A key not stored yet reads as on, and so does any value but 0.
bool stored(const char* key) { return Preferences::current().getInt(key, kOn) != kOff; }
void store(const char* key, bool on) { Preferences::current().setInt(key, on ? kOn : kOff); }
} // namespace

bool SoundChoice::music() { return stored(kMusicKey); }
bool SoundChoice::sound() { return stored(kSoundKey); }
void SoundChoice::storeMusic(bool on) { store(kMusicKey, on); }
void SoundChoice::storeSound(bool on) { store(kSoundKey, on); }

void SoundChoice::applyStored() {
    GeneralScript::onOffMusic = music();
    GeneralScript::onOffSound = sound();
}

} // namespace ta
