// The laser beam of bullet type 9: for one second, attached to the cannon's fire point, it casts a
// ray ahead and deals its damage once, through the shields, to the first tank it touches.
#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/render/Ray.h"
#include "state/gameInfor.h"

namespace ta {

class LineRenderer;

class FxBullet3 : public Component {
public:
    static constexpr int kBaseDamage = 20;
    static constexpr float kLifeSeconds = 1.0f;

    gameInfor game;
    int idTank = -1;
    bool isPlayer = false;
    int m_MaxDamage = 0;
    bool bossBullet = false;
    std::uint32_t layerMask = Physics::kDefaultRaycastLayers;      // not read: the ray uses the defaults
    std::uint32_t shootableMask = Physics::kDefaultRaycastLayers;  // not read
    Ray shootRay;                                                  // not read
    std::optional<RaycastHit> shootHit;                            // not read
    Ref<LineRenderer> gunLine;
    float time = 0;
    bool checkFire = false;
    glm::vec3 vtHitPoint1{0.0f};  // not read
    float maxDistance = 10;
    int lengthLaser = 10;         // not read

    void start() override;
    void update() override;

private:
    void hit(GameObject& target);
};

} // namespace ta
