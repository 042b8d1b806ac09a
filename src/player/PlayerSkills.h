// The player's three skill slots and their buttons on the battle HUD.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;

class PlayerSkills : public Component {
public:
    inline static Ref<PlayerSkills> instance;
    static PlayerSkills* Instance() { return instance.get(); }

    // Builds the skill buttons of the HUD from the three chosen slots.
    void Open();
    // Gives each competitor of the current battle a random skill.
    void PickAutoSkillCpt();
    void Skill1Click();
    void Skill2Click();
    void Skill3Click();

    // The one-hit and the timed shield objects while they exist; damaging objects destroy
    // `shield` when they use the one-hit shield up.
    Ref<GameObject> shield, shield2;

    // How often Open ran; the battle flow tests read it.
    int timesOpened = 0;

    void awake() override { instance = this; }
};

} // namespace ta
