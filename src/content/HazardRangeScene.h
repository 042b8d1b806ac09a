// A scene for measuring an arena's hazards alone: the arena (the pinned one, else the first)
// with its hazard controller running, and no tanks.
#pragma once
#include "platform/SceneManager.h"

namespace ta {

class HazardRangeScene {
public:
    static constexpr const char* kName = "HazardRange";
    static SceneDefinition definition();
};

} // namespace ta
