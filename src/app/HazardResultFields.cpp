/*
 * Pins the arena and zeroes the shared tally before a run, then writes the tally's totals as JSON
 * fragments; each begins with a comma, so it must follow a field already in the object.
 */
#include "app/HazardResultFields.h"

#include "content/ArenaCatalog.h"
#include "maps/HazardTally.h"

namespace ta {

void HazardResultFields::prepare(const LaunchOptions& o) {
    ArenaCatalog::pinArena(o.arena - 1);
    HazardTally::reset();
}

std::string HazardResultFields::maxObjects() {
    return ",\"max_hazard_objects\":" + std::to_string(HazardTally::maxObjects());
}

std::string HazardResultFields::json() {
    return ",\"hazard_damage_to_player\":" + std::to_string(HazardTally::damageToPlayer()) +
           ",\"hazard_damage_to_competitors\":" + std::to_string(HazardTally::damageToCompetitors()) +
           ",\"hazard_kills\":" + std::to_string(HazardTally::kills()) + maxObjects();
}

} // namespace ta
