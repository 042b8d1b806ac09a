// The sound rule's table, for every component whose one-shot sound follows it: what a single
// play request leaves in the audio log in each battle kind, with the game's sound on or off.
#pragma once

namespace ta::soundtest {

struct SoundRuleCase {
    int mode;
    bool sound;
    int plays, stops;
};

inline constexpr SoundRuleCase kSoundRuleCases[] = {
    {1, true, 1, 0},
    {2, true, 1, 0},
    {1, false, 0, 0},
    {0, true, 0, 1},  // the menu battle silences it even with the sound on
};

} // namespace ta::soundtest
