// The base of the seven arenas' hazard controllers, with what they share: making a hazard object
// (tagged as the player's in a campaign level when its rules say so) and the distinct draws of
// launch points and spots, bounded by what the arena has.
#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Prefab.h"

namespace ta {

class MapTraps : public Component {
public:
    // `wanted` distinct indices from 0 to `available`, drawn one after another, each redrawn
    // until it differs from those before it. An arena with fewer gets all it has (logged once).
    std::vector<int> drawDistinct(int wanted, int available);

protected:
    // A copy of `prefab` at the pose under `parent`; in a campaign level tagged "ShellPlayer"
    // when `playersInCampaign`, so what it kills counts as the player's.
    GameObject* makeHazard(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent, bool playersInCampaign);
    // Logs `what` the first time only.
    void warnOnce(const char* what);

private:
    bool warned_ = false;
};

} // namespace ta
