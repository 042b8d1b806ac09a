// The three skill buttons of the battle HUD, bound to the skill slots: each shows its skill's icon
// dimmed, the same icon filling up in full colour as the slot reloads, a gold frame while the slot
// is ready, and the key that presses it on a desktop.
#pragma once

namespace ta {

class Engine;
class PlayerSkills;
class Transform;

class SkillHud {
public:
    static void build(Engine& engine, Transform& hud, PlayerSkills& skills);
};

} // namespace ta
