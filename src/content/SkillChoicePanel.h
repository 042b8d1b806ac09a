// The skill choice panel shown before a battle, and the small bullet picker beside it: scene data
// for ChooseSkills and ChooseBullets, with the generated icons and the skills' names and lines.
#pragma once

namespace ta {

class Engine;
class GameObject;
class Transform;

class SkillChoicePanel {
public:
    static constexpr float kPageWidth = 1200.419f;
    static constexpr float kPageHeight = 600.0f;

    // A canvas carrying ChooseSkills; it starts active (the battle controller shows and hides it).
    static GameObject* build(Engine& engine, Transform& parent, float autoChoiceSeconds);
    // A canvas carrying ChooseBullets; it starts hidden.
    static GameObject* buildBulletPicker(Engine& engine, Transform& parent);
};

} // namespace ta
