// Marks how the colliders of an object (and of its children) count when a NavMeshSurface
// above it builds: walkable ground, an obstacle, or left out.
#pragma once
#include "platform/Component.h"

namespace ta {

enum class NavArea { Walkable, Obstacle, Ignore };

class NavMeshModifier : public Component {
public:
    NavArea area = NavArea::Walkable;
};

} // namespace ta
