// A brief bright shell over a tank's hull each time its health drops, so that the tank that was hit
// shows it at a glance. It watches the tank's health (the player's or a competitor's); it changes
// nothing of the hit.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class HitTarget;

class HitFlash : public Component {
public:
    static constexpr float kSeconds = 0.12f;

    Ref<GameObject> flash;  // template data: hidden between hits

    void start() override;
    void lateUpdate() override;

private:
    int health();

    Ref<HitTarget> health_;
    int lastHealth_ = 0;
    float left_ = 0.0f;
};

} // namespace ta
