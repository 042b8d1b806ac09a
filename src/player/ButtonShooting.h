// A plain hold-to-fire button: while held it asks the cannon to shoot every frame.
#pragma once
#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace ta {

class ButtonShooting : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool check = false;

    void update() override;
    void onPointerDown(PointerEventData&) override { check = true; }
    void onPointerUp(PointerEventData&) override { check = false; }
};

} // namespace ta
