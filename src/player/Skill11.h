// The teleport shot's shell (skill id 10): harmless; after 0.5 s, or where it first touches
// something, it bursts and its tank jumps to that spot on the ground.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class ParticleSystem;
class Transform;

class Skill11 : public Component {
public:
    static constexpr float kLifetime = 0.5f;
    static constexpr float kLandingHeight = -1.192093e-6f;

    std::uint32_t m_TankMask = 0xFFFFFFFFu;  // not read
    Ref<ParticleSystem> m_ExplosionParticles;
    float m_MaxLifeTime = 2.0f;
    float m_ExplosionRadius = 5.0f;  // not read
    Ref<Transform> itTank;           // the tank to move, set by the cannon that fired it
    Ref<GameObject> assetsNT;
    glm::vec3 positionTele{0.0f};    // the landing point
    float time = 0;

    bool hasLanded() const { return landed_; }

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

private:
    void land();
    bool landed_ = false;
};

} // namespace ta
