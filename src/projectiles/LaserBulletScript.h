// A one-second laser beam with a fixed damage: by ray, once, to the player's tank or to a tank
// tagged "Competitor1".."Competitor3". It looks at no shield. Its line is drawn in its own space,
// from the muzzle straight ahead.
#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/render/Ray.h"

namespace ta {

class GameObject;
class LineRenderer;

class LaserBulletScript : public Component {
public:
    static constexpr int kDamage = 30;
    static constexpr float kLifeSeconds = 1.0f;

    int m_MaxDamage = 0;
    std::uint32_t layerMask = Physics::kDefaultRaycastLayers;  // not read: the ray uses the defaults
    int shootableMask = 0;                                      // not read
    Ray shootRay;                                               // not read
    std::optional<RaycastHit> shootHit;                         // not read
    Ref<LineRenderer> gunLine;
    float time = 0;
    bool checkFire = false;
    glm::vec3 vtHitPoint1{0.0f};
    float maxDistance = 10;
    int lengthLaser = 10;

    // The drawn end point for a hit at world depth z: a z behind the origin is mirrored and
    // capped at the beam's length, any other z is kept as it is.
    static glm::vec3 drawnEnd(float hitZ, int lengthLaser);

    void onEnable() override;
    void start() override;
    void update() override;

private:
    void hit(GameObject& target);
};

} // namespace ta
