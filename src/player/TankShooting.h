// The player's cannon.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class TankShooting : public Component {
public:
    inline static Ref<TankShooting> instance;
    static TankShooting* Instance() { return instance.get(); }

    void Shooting();

    void awake() override { instance = this; }
};

} // namespace ta
