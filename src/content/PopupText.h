// The on-screen popup text template, the resource "Prefabs/PopupTextPrefab": a number that floats
// up and fades on the message canvas, then removes itself.
#pragma once
#include "platform/Prefab.h"

namespace ta {

class PopupText {
public:
    static constexpr float kSeconds = 1.0f;
    static constexpr float kRise = 70.0f;  // canvas units over the whole clip

    static Prefab prefab();
};

} // namespace ta
