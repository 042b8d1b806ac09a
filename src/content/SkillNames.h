// What the twenty skills are called on screen and what each does, in one line, by skill id.
#pragma once
#include <array>
#include <string_view>

namespace ta {

// The index is the skill id and must match kSkillTexts and the icon table: 7 is "Split x9" in both
// lists. A forgotten comma joins two names and shifts the rest, and this still compiles, leaving
// the last entry empty.
inline constexpr std::array<std::string_view, 20> kSkillNames = {
    "Shield",      "Iron Wall",   "Speed Boost", "Quick Reload", "Enlarge",   "Rock Breaker", "Twin Shot",
    "Split x9",    "Long Range",  "Homing Pair", "Teleport",     "Shell Rain", "Bounce Bomb", "Bomber",
    "Firecracker", "Small Bombs", "Push Shot",   "Blood Shot",   "Light Beam", "Invisible",
};

// The times and amounts are plain text, so changing a skill's values means editing its line here
// too.
inline constexpr std::array<std::string_view, 20> kSkillTexts = {
    "Blocks the next hit",
    "No damage for 3 s",
    "Drive faster for 5 s",
    "Reload twice as fast for 3 s",
    "Grow big: half damage for 5 s",
    "A shot that breaks rocks",
    "Two shells side by side",
    "Three shells split into nine",
    "Three far-reaching shells",
    "Two rockets that chase",
    "Jump to where the shot lands",
    "24 shells fall over the arena",
    "A bomb that bounces, then blasts wide",
    "A plane drops eight bombs",
    "A shell that bursts like a cracker",
    "A bomb with a wide blast",
    "A shell that pushes everything away",
    "Hits and heals you by 20",
    "A beam after a 2 s charge",
    "Hard to see for 5 s",
};

} // namespace ta
