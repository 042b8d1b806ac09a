// The skill effect objects that do little but loop their own sound while they exist: the shields
// (Skill1, Skill2) and the enlarge effects (Skill5) are removed by the skill slots or by the hit
// that uses them up; the speed effects (Skill3), the quick-reload effect (Skill4), the teleport's
// start effect (Skill11Eff, silent) and the blood shot's effects (Skill18Effect) remove themselves
// after their time.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;

class SkillSoundLoop : public Component {
public:
    bool check = false;  // the sound was started

    // The loop rule for an object's own looping sound: silent in the menu battle; otherwise
    // started once while the game's sound is on and stopped once when it goes off.
    static void step(AudioSource* source, bool& check);

    void awake() override;
    void update() override;

protected:
    Ref<AudioSource> sound_;
};

// The one-hit shield.
class Skill1 : public SkillSoundLoop {};

// The timed shield.
class Skill2 : public SkillSoundLoop {};

// An effect that removes itself `lifetime` seconds after its start.
class TimedSkillEffect : public SkillSoundLoop {
public:
    float time = 0.0f;

    void update() override;

protected:
    explicit TimedSkillEffect(float lifetime) : lifetime_(lifetime) {}

private:
    float lifetime_;
    bool removing_ = false;
};

// The speed boost's dust trails and trail.
class Skill3 : public TimedSkillEffect {
public:
    static constexpr float kLifetime = 5.0f;
    Skill3() : TimedSkillEffect(kLifetime) {}
};

// The quick-reload effect on the turret.
class Skill4 : public TimedSkillEffect {
public:
    static constexpr float kLifetime = 3.0f;
    Skill4() : TimedSkillEffect(kLifetime) {}
};

// The enlarge skill's two effects.
class Skill5 : public SkillSoundLoop {};

// Where the teleport shot left from.
class Skill11Eff : public TimedSkillEffect {
public:
    static constexpr float kLifetime = 1.5f;
    Skill11Eff() : TimedSkillEffect(kLifetime) {}
};

// The blood shot's marks on the healed shooter and on the tank it drained.
class Skill18Effect : public TimedSkillEffect {
public:
    static constexpr float kLifetime = 3.0f;
    Skill18Effect() : TimedSkillEffect(kLifetime) {}
};

} // namespace ta
