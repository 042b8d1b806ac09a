// The light beam (skill id 18): for 0.4 s it rides on the turret that fired it and casts a ray
// 10 units ahead; the first tank it touches takes 17 once, through the shields. When it ends it
// takes the turret's charge effect away with it and leaves a flash where it reached.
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
class ParticleSystem;
class Transform;

class Skill19 : public Component {
public:
    static constexpr int kDamage = 17;
    static constexpr float kLifetime = 0.4f;

    Ref<Transform> startRaycastPoint;  // not read
    Ref<Transform> endLaser;           // the far end when the ray hits nothing
    Ref<ParticleSystem> m_ExplosionParticles;
    int m_MaxDamage = 0;
    glm::vec3 point{0.0f};             // the muzzle it left from; not read
    Ref<Transform> tankShotting;       // the cannon that fired it
    std::uint32_t layerMask = Physics::kDefaultRaycastLayers;      // not read: the ray uses the defaults
    std::uint32_t shootableMask = Physics::kDefaultRaycastLayers;  // not read
    Ray shootRay;                                                  // not read
    std::optional<RaycastHit> shootHit;                            // not read
    Ref<LineRenderer> gunLine;
    float time = 0;
    bool checkFire = false;  // the beam has dealt its hit
    glm::vec3 vtHitPoint1{0.0f};  // not read
    float maxDistance = 10;
    Ref<GameObject> assetsNT;

    void start() override;
    void update() override;

private:
    void end();
    void hit(GameObject& target);
    bool ended_ = false;
};

} // namespace ta
