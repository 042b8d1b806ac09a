// The blood shot's shell (skill id 17): a small blast (5 damage) that heals the tank that fired it
// by 20, up to its starting health, for each tank it really damaged. Its burst is silent.
#pragma once
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "player/SkillBlastShell.h"

namespace ta {

class Transform;

class Skill18 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 5, .radius = 5, .lifetime = 0.3f, .burstsAtEnd = true,
                                              .hitsStones = false, .burstSound = false};
    static constexpr int kHeal = 20;

    Prefab prefabBloodPlus, prefabBloodMinus;
    Ref<Transform> targetTransform;  // the shooter, set by the cannon that fired it

    Skill18() : SkillBlastShell(kTraits) {}

protected:
    void afterBlast(Collider& struck, const std::vector<BlastHit>& hits) override;

private:
    void heal(Transform& shooter, GameObject& struck);
};

} // namespace ta
