/*
 * Carries the three chosen skills from the command line into the static slots of GeneralScript,
 * and reads them back with the use counts for the result.
 */
#include "app/SimSkills.h"

#include "state/GeneralScript.h"

namespace ta {

void SimSkills::choose(const LaunchOptions& options) {
    // Any count but three leaves all the slots untouched, so a choice is never half made.
    if (options.skills.size() != 3) return;
    GeneralScript::chooseSkill1 = options.skills[0];
    GeneralScript::chooseSkill2 = options.skills[1];
    GeneralScript::chooseSkill3 = options.skills[2];
}

std::string SimSkills::resultFields() {
    // A battle that ends before its skill pick has no skills to name.
    const bool picked = GeneralScript::chooseSkill1 >= 0 && GeneralScript::chooseSkill2 >= 0 && GeneralScript::chooseSkill3 >= 0;
    // Slots 2, 0, 5 print as [2,0,5]; a single negative slot turns the whole list into null.
    const std::string skills = picked ? "[" + std::to_string(GeneralScript::chooseSkill1) + "," +
                                            std::to_string(GeneralScript::chooseSkill2) + "," +
                                            std::to_string(GeneralScript::chooseSkill3) + "]"
                                      : "null";
    return ",\"skills\":" + skills + ",\"skills_used\":" +
           std::to_string(GeneralScript::timesUseSkills) +
           ",\"competitor_skills_used\":" + std::to_string(GeneralScript::competitorSkillUses);
}

} // namespace ta
