// The fourteen skill fire-point groups on a tank's turret, one per skill shot in the order of the
// cannons' skill shots (SkillShots): their muzzles sit at the barrel's tip, low enough that a shell
// flying level meets any tank's hull; the 3x9 group fans twelve muzzles out, the parallel group
// holds two side by side, the bomb leaves tilted up, the light beam dips from the barrel so that
// its ray comes down onto the hulls ahead.
#pragma once
#include <vector>

#include "platform/Ref.h"

namespace ta {

class GameObject;
class Transform;

class SkillFirePoints {
public:
    static constexpr const char* kName = "SkillFirePoints";
    // World height of the shells' muzzles above the ground: every hull is taller.
    static constexpr float kShellHeight = 0.65f;
    // The light beam's ray reaches down to this height at its full length.
    static constexpr float kBeamEndHeight = 0.3f;

    // Builds the groups under "SkillFirePoints", a child of the turret of tank type `type` whose
    // frame is in world units; returns them in group order.
    static std::vector<Ref<GameObject>> build(Transform& turret, int type);
};

} // namespace ta
