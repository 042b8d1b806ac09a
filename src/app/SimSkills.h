// The skills of a headless battle: the slots the command line asks for, and what the result line
// says about them.
#pragma once
#include <string>

#include "app/LaunchOptions.h"

namespace ta {

class SimSkills {
public:
    // Puts `--skills` into the three slots, so the battle starts without waiting; without it the
    // slots stay empty and the battle's automatic choice fills them after its wait.
    static void choose(const LaunchOptions& options);
    // The result line's fields `,"skills":[a,b,c],"skills_used":N,"competitor_skills_used":M`:
    // the slots (null before the pick), the player's skill uses and all the competitors' skill
    // uses in the battle.
    static std::string resultFields();
};

} // namespace ta
