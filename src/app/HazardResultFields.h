// What the arena hazards did in a headless run, as the fields its result line adds, and the
// arena and counters a run starts with.
#pragma once
#include <string>

#include "app/LaunchOptions.h"

namespace ta {

class HazardResultFields {
public:
    // Pins the arena the options ask for (or none) and clears the hazards' counts.
    static void prepare(const LaunchOptions& options);
    // ,"hazard_damage_to_player":N,"hazard_damage_to_competitors":N,"hazard_kills":N,"max_hazard_objects":N
    static std::string json();
    static std::string maxObjects();
};

} // namespace ta
