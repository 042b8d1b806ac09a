// A laser turret of the laser arena's walls, for show: it draws its beam from its muzzle to
// whatever the beam meets, or 10 units out, and hurts nothing.
#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/physics/Physics.h"

namespace ta {

class LineRenderer;

class LaserTurret : public Component {
public:
    static constexpr float kMissLength = 10.0f;

    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0, 0, 1};
    };

    Ref<LineRenderer> laserbeam;
    Ref<Transform> startRaycastPoint;
    Ref<Transform> endLaser;
    std::optional<RaycastHit> hit;
    float maxLaserDistance = 30;
    Ray ray;

    void update() override;
};

} // namespace ta
