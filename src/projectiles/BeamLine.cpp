/*
 * Finds the beam's line renderer if none is linked, then sets its space and ensures at least two
 * points; a longer line keeps its count.
 */
#include "projectiles/BeamLine.h"

#include "platform/GameObject.h"
#include "platform/effects/LineRenderer.h"

namespace ta {

void BeamLine::link(GameObject& beam, Ref<LineRenderer>& line, bool worldSpace) {
    if (!line) line = beam.getComponent<LineRenderer>();
    if (!line) return;
    line->setUseWorldSpace(worldSpace);
    if (line->positionCount() < 2) line->setPositionCount(2);
}

} // namespace ta
