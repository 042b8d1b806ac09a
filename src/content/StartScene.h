// The start scene "StartScene": the menu the battles return to.
#pragma once
#include "platform/SceneManager.h"

namespace ta {

class StartScene {
public:
    static constexpr const char* kName = "StartScene";
    static constexpr int kBuildIndex = 0;
    static SceneDefinition definition();
};

} // namespace ta
