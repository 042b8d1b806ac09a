/*
 * Gives the arena controllers their shared tools: distinct random indices, hazard objects made
 * from a prefab, and a warning that does not repeat every frame. Callers must be ready for fewer
 * indices than they asked for and for a null object.
 */
#include "maps/MapTraps.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/BattleModeRules.h"
#include "state/Tags.h"

namespace ta {

std::vector<int> MapTraps::drawDistinct(int wanted, int available) {
    std::vector<int> drawn;
    if (available < wanted) warnOnce("too few launch points or spots for distinct draws; using those there are");
    // The cap lets the redraw loop below end: 3 wanted of 2 available gives 2, and none available
    // gives an empty list.
    const int count = std::min(wanted, std::max(available, 0));
    while (static_cast<int>(drawn.size()) < count) {
        int d = 0;
        do d = Random::range(0, available);
        while (std::find(drawn.begin(), drawn.end(), d) != drawn.end());
        drawn.push_back(d);
    }
    return drawn;
}

GameObject* MapTraps::makeHazard(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent, bool playersInCampaign) {
    if (!prefab) {
        warnOnce("a hazard template is missing");
        return nullptr;
    }
    GameObject* o = engine().instantiate(prefab, position, rotation, parent);
    if (playersInCampaign && BattleModeRules::current().is(BattleMode::Campaign)) o->setTag(Tags::kShellPlayer);
    return o;
}

void MapTraps::warnOnce(const char* what) {
    // One flag serves all messages of a controller, so the first one logged silences the others
    // too.
    if (warned_) return;
    warned_ = true;
    Log::warn("maps", "hazards of \"{}\": {}", gameObject().name(), what);
}

} // namespace ta
