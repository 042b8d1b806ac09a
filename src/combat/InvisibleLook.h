// The invisibility look of both tanks, hull and turret alike: the meshes wear the invisible
// material for five seconds, then the tank type's own material again.
#pragma once
#include <initializer_list>
#include <vector>

#include "platform/render/Material.h"

namespace ta {

class MeshRenderer;

class InvisibleLook {
public:
    static constexpr float kSeconds = 5.0f;

    InvisibleLook() = delete;

    // One frame of the look while `invisible` is set: `timer` counts the frame time `dt`, the
    // meshes show `look`; at five seconds the flag and the timer are cleared and the meshes show
    // entry `type` of `materials` (left as they are when there is no such entry).
    static void step(bool& invisible, float& timer, float dt, std::initializer_list<MeshRenderer*> meshes,
                     const Material& look, const std::vector<Material>& materials, int type);
};

} // namespace ta
