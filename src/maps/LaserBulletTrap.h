// The beam of a laser tower: it turns with the tower and burns whatever tank it touches, one
// damage per sixtieth of a second of contact whatever the frame rate, through the shields.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "maps/HazardPiece.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;
class GameObject;
class LightningBolt;
class LineRenderer;

class LaserBulletTrap : public HazardPiece {
public:
    static constexpr float kTickSeconds = 1.0f / 60.0f;
    static constexpr int kMaxTicksPerFrame = 4;  // a long frame does not turn into a burst
    // How far a tank's colliders (its shields' too) reach from its root, enlarged or not, with
    // room to spare.
    static constexpr float kTankReach = 5.0f;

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
    // False only when the ray could do nothing but draw: headless, with no tank of the battle
    // near the beam's length ahead. Anywhere else the ray is cast.
    bool mayReachTank(const glm::vec3& from, const glm::vec3& ahead) const;
    // The tank it touches: true when it was a tank of a side.
    bool burn(GameObject& touched);
    void drawTo(const glm::vec3& end);

    // Found once: every beam steps them every frame.
    Ref<AudioSource> loopSound_;
    Ref<LightningBolt> bolt_;
};

} // namespace ta
