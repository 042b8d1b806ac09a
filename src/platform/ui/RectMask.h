// Clips the drawing and the pointer hits of everything below this object to its rectangle (the
// viewport of a scroll view).
#pragma once
#include "platform/Component.h"

namespace ta {

class RectMask : public Component {
public:
    void awake() override;
    void onDestroy() override;
};

} // namespace ta
