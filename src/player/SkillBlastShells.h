// The plain members of the skills' exploding shells, told apart by their traits (damage, radius,
// life, and whether their life ends in a burst): the parallel shell, the 3x9 shell, the long-range
// shell, the homing rocket, the bouncing bomb, the fire cracker and the small bomb. The push
// shell (Skill17), the blood shell (Skill18) and the rain shell (Skill12) have files of their own.
#pragma once
#include "player/SkillBlastShell.h"

namespace ta {

// The twin parallel shot's shell (skill id 6).
class Skill7 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 7, .radius = 5, .lifetime = 0.28f, .burstsAtEnd = true};
    Skill7() : SkillBlastShell(kTraits) {}
};

// A shell of the 3x9 shot (skill id 7), the three of its first stage and the nine of its second.
// Its burst is silent; its trail plays from the start.
class Skill8 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 10, .radius = 5, .lifetime = 0.33f, .burstsAtEnd = true,
                                              .burstSound = false};
    Ref<ParticleSystem> m_bullet;

    Skill8() : SkillBlastShell(kTraits) {}
    void start() override;
};

// The long-range triple's shell (skill id 8).
class Skill9 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 17, .radius = 5, .lifetime = 0.4f, .burstsAtEnd = true};
    Skill9() : SkillBlastShell(kTraits) {}
};

// A homing rocket of the rocket pair (skill id 9), steered by the cannon that fired it; it
// vanishes when it meets nothing in 2 s.
class Skill10 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 10, .radius = 5, .lifetime = 2.0f};
    Skill10() : SkillBlastShell(kTraits) {}
};

// The bouncing bomb (skill id 12): solid at first so that it bounces off what it meets, armed (a
// trigger) after 1.5 s so that its next contact sets it off over 30 units; gone at 2 s.
class Skill13 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 20, .radius = 30, .lifetime = 2.0f};
    static constexpr float kArmingSeconds = 1.5f;
    float timeTrigger = 0;

    Skill13() : SkillBlastShell(kTraits) {}
    void start() override;
    void update() override;
    // Before it is armed a trigger it passes through (another shell's) does not set it off.
    void onTriggerEnter(Collider& other) override;
    // True while its collider is a trigger: the next contact sets it off.
    bool armed() const;

private:
    void setTrigger(bool trigger);
};

// The fire-cracker shot's shell (skill id 14).
class Skill15 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 10, .radius = 5, .lifetime = 0.3f, .burstsAtEnd = true};
    Skill15() : SkillBlastShell(kTraits) {}
};

// The small bomb (skill id 15), also the bomber plane's bomb: a wide blast that leaves stones alone.
class Skill16 : public SkillBlastShell {
public:
    static constexpr BlastShellTraits kTraits{.damage = 15, .radius = 15, .lifetime = 0.3f, .burstsAtEnd = true,
                                              .hitsStones = false};
    Skill16() : SkillBlastShell(kTraits) {}
};

} // namespace ta
