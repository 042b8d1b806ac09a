// A bouncing bomb: solid for its first 1.5 s so that it bounces, then armed (a trigger); the next
// contact blasts the player and the "Competitor1".."Competitor3" tanks within 30 units.
#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;

class ShellBounce : public Component {
public:
    static constexpr float kArmingSeconds = 1.5f;

    Ref<GameObject> it;  // kept for the templates
    std::uint32_t m_TankMask = 0xFFFFFFFFu;
    Prefab expEffect;
    int m_MaxDamage = 0;
    float m_ExplosionForce = 1000;  // no push is applied
    float m_MaxLifeTime = 2;        // the bomb lives until it explodes
    float m_ExplosionRadius = 30;
    float timeTrigger = 0;
    Ref<GameObject> expEff;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    // True while its collider is a trigger, i.e. the next contact sets it off.
    bool armed() const;

private:
    void setTrigger(bool trigger);
    bool exploded_ = false;
};

} // namespace ta
