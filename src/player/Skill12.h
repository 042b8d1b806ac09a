// A shell of the bullet rain: falls from above the arena, blasts the tanks of the side it strikes
// (15 damage within 5 units) and vanishes silently when it meets nothing within 2 s. It loops its
// whistle while it falls.
#pragma once
#include "platform/Ref.h"
#include "player/SkillBlastShell.h"

namespace ta {

class AudioSource;

class Skill12 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 15, .radius = 5, .lifetime = 2.0f};
    static constexpr int kDamage = kTraits.damage;

    bool check = false;  // the whistle was started

    Skill12() : SkillBlastShell(kTraits) {}
    void awake() override;
    void update() override;

protected:
    void beforeBlast(Collider& struck) override;

private:
    Ref<AudioSource> whistle_;
};

} // namespace ta
