// What the twenty skills are called on screen, by skill id.
#pragma once
#include <array>
#include <string_view>

namespace ta {

inline constexpr std::array<std::string_view, 20> kSkillNames = {
    "Shield",      "Iron Wall",   "Speed Boost", "Quick Reload", "Enlarge",   "Rock Breaker", "Twin Shot",
    "Split x9",    "Long Range",  "Homing Pair", "Teleport",     "Shell Rain", "Bounce Bomb", "Bomber",
    "Firecracker", "Small Bombs", "Push Shot",   "Blood Shot",   "Light Beam", "Invisible",
};

} // namespace ta
