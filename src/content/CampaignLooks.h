// How a campaign level marks its arrivals and its bosses: a short column of light where a tank
// appears, and a golden crown and ring that tell a boss from the regular tanks at a glance.
#pragma once
#include "platform/Prefab.h"

namespace ta {

class CampaignLooks {
public:
    static constexpr float kArrivalSeconds = 1.2f;

    // Shown at a spawn point when a tank arrives; removes itself.
    static Prefab arrivalEffect();
    // Built in the units of a hull mesh (a unit box): the controller puts it under a boss's hull
    // mesh, so it fits every hull size.
    static Prefab bossMark();
};

} // namespace ta
