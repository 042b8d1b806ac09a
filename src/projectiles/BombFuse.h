// The bouncing bomb's fuse, once armed, reaches a little further than the surface it stopped
// with: a bomb that came to rest against a tank before it armed would otherwise wait a hair
// away from the hull and never find it. It grows up and out, never down to the ground.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class CapsuleCollider;
class FxBullet4;

class BombFuse : public Component {
public:
    static constexpr float kArmedReach = 0.12f;  // world units beyond the fuse's unarmed surface

    void start() override;
    void update() override;

private:
    Ref<FxBullet4> bomb_;
    Ref<CapsuleCollider> fuse_;
    bool grown_ = false;
};

} // namespace ta
