// The start scene "StartScene": the menu the battles return to. It assembles the menu from one
// builder per screen and adds the scene's own parts: the service bridge, the demo battle behind
// the menu (whose arena holds the camera), the music, the loading screens and the focus frame.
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
