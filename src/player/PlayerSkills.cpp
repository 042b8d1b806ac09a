#include "player/PlayerSkills.h"

#include "platform/Log.h"
#include "state/GeneralScript.h"

namespace ta {

void PlayerSkills::Open() {
    ++timesOpened;
    Log::debug("skills", "open slots {} {} {}", GeneralScript::chooseSkill1, GeneralScript::chooseSkill2,
               GeneralScript::chooseSkill3);
}

void PlayerSkills::PickAutoSkillCpt() { Log::debug("skills", "competitors pick their skills"); }
void PlayerSkills::Skill1Click() { Log::debug("skills", "skill button 1"); }
void PlayerSkills::Skill2Click() { Log::debug("skills", "skill button 2"); }
void PlayerSkills::Skill3Click() { Log::debug("skills", "skill button 3"); }

} // namespace ta
