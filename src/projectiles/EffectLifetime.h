// Removes a stand-alone effect (a bomb's explosion) a fixed time after it starts.
#pragma once
#include "platform/Component.h"

namespace ta {

class EffectLifetime : public Component {
public:
    float seconds = 1.0f;

    void start() override;
};

} // namespace ta
