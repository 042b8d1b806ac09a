// The push shot's shell (skill id 16): its blast pushes every body within 5 units away, whatever
// side it is on, the shooter's own tank included, then damages the struck side by 15.
#pragma once
#include "player/SkillBlastShell.h"

namespace ta {

class Skill17 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 15, .radius = 5, .lifetime = 0.35f, .burstsAtEnd = true,
                                              .hitsStones = false};
    static constexpr float kPushForce = 1000.0f;
    static constexpr float kPushRadius = 100.0f;  // the force falls off over this, not over the blast
    // The drag a body is pushed with, and the drag that slows it down afterwards.
    static constexpr float kPushDrag = 1.0f, kPushAngularDrag = 0.05f;
    static constexpr float kBrakeDrag = 5.0f, kBrakeAngularDrag = 5.0f;

    float m_ExplosionForce = 1000;  // not read: the push uses kPushForce

    Skill17() : SkillBlastShell(kTraits) {}

protected:
    void beforeBlast(Collider& struck) override;
};

} // namespace ta
