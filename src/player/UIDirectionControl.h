// Keeps a tank's health bar at one orientation on screen however the tank turns.
#pragma once
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

namespace ta {

class UIDirectionControl : public Component {
public:
    bool m_UseRelativeRotation = true;
    glm::quat m_RelativeRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void start() override;
    void update() override;
};

} // namespace ta
