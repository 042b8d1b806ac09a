// The beam of a laser tower: it turns with the tower and burns whatever tank it touches, one
// damage per sixtieth of a second of contact whatever the frame rate, through the shields.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "maps/HazardPiece.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class LineRenderer;

class LaserBulletTrap : public HazardPiece {
public:
    static constexpr float kTickSeconds = 1.0f / 60.0f;
    static constexpr int kMaxTicksPerFrame = 4;  // a long frame does not turn into a burst

    int m_MaxDamage = 1;
    int m_MaxDamageAI = 1;
    std::uint32_t layerMask = 0xFFFFFFFFu;      // not used
    std::uint32_t shootableMask = 0xFFFFFFFFu;  // not used
    Ref<LineRenderer> gunLine;
    float time = 0;  // contact time not yet dealt as damage
    glm::vec3 vtHitPoint1{0.0f};
    float maxDistance = 10;
    float lengthLaser = 10;
    bool check = false;  // the looping sound plays

    // Whole ticks due for `contactSeconds` of contact, at most kMaxTicksPerFrame; takes them off.
    static int takeTicks(float& contactSeconds);

    void onEnable() override;
    void start() override;
    void update() override;

private:
    // The tank it touches: true when it was a tank of a side.
    bool burn(GameObject& touched);
    void drawTo(const glm::vec3& end);
};

} // namespace ta
