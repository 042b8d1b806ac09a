// The ground marker where a rain shell will land; it removes itself after 1.2 s.
#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace ta {

class Skill12Warning : public Component {
public:
    static constexpr float kLifetime = 1.2f;

    std::uint32_t m_TankMask = 0xFFFFFFFFu;  // kept for the templates; nothing reads it
    float m_ExplosionRadius = 20.0f;         // likewise
    float time = 0.0f;

    void update() override;

private:
    bool removing_ = false;
};

} // namespace ta
