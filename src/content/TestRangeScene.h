// A small scene for checking the engine from the command line: a few objects turning in place.
#pragma once
#include "platform/SceneManager.h"

namespace ta {

class TestRangeScene {
public:
    static constexpr const char* kName = "TestRange";
    static SceneDefinition definition();
};

} // namespace ta
