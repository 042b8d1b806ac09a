// The line a laser beam draws, taken from the beam's own object unless its template linked one.
#pragma once
#include "platform/Ref.h"

namespace ta {

class GameObject;
class LineRenderer;

class BeamLine {
public:
    // Links `line` and readies it for a start and an end point, in world points or in the
    // beam's own space.
    static void link(GameObject& beam, Ref<LineRenderer>& line, bool worldSpace);
};

} // namespace ta
