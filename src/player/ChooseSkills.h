// The skill choice panel before a battle: two pages of ten skills from the progress file, owned
// ones first and locked ones after (not pickable); a pick fills the first empty slot of the shared
// state and a second pick of the same skill empties its slot again. It shows each skill's name and
// what it does, the ticked items, the three chosen slots, the chosen tank and the seconds left
// until the battle picks for the player.
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"
#include "state/gameInfor.h"

namespace ta {

class GameObject;
class Image;
class ItemSkill;
class Text;

class ChooseSkills : public Component {
public:
    static constexpr int kPages = 2;
    static constexpr int kItemsPerPage = 10;
    // Where the pages' content sits to show page 1 or page 2 in the viewport.
    static constexpr glm::vec3 kPage1Position{0.000195337f, 0.0f, 0.0f};
    static constexpr glm::vec3 kPage2Position{-1200.419f, 0.0f, 0.0f};

    // --- scene data ---
    gameInfor game;
    Ref<GameObject> cntSkills;
    Prefab prefabGridSkill;
    // An item: a button, an ItemSkill, the children "untick" (icon), "tick" and "lock", and
    // optionally "name" and "info" texts for the skill's name and what it does.
    Prefab prefabItemSkill;
    std::vector<SpritePtr> imgTank;
    std::vector<SpritePtr> imgSkill;
    Ref<Image> showTank;
    Ref<GameObject> listImgSkill;
    // What the player reads: names and one line per skill id, the tank's name by type.
    std::vector<std::string> skillNames, skillTexts, tankNames;
    Ref<Text> tankName, countdownText, pageText;
    // The battle's automatic choice comes after this long.
    float autoChoiceSeconds = 5.0f;

    // --- state ---
    int numSkills = 0;
    int numPage = 1;
    std::vector<int> listSkillActive, listSkillLock, listSkillAll;
    float timeShown = 0.0f;

    // --- operations ---
    void PickSkills(int index);
    void clickNext();
    void clickPre();
    void ShowSkills();
    void UpdateImgSkill();
    void updatePosition();

    // The item of a skill id (page 1 then page 2), or null.
    ItemSkill* findItem(int id) const;
    // True when the progress record of the id says the skill is owned.
    bool available(int id) const;

    void start() override;
    void onEnable() override;
    void update() override;

private:
    void sortSkills();
    void fillItem(GameObject& item, int id);
    void showChosenTank();
    void showCountdown();
    const SpritePtr* iconOf(int id) const;
};

} // namespace ta
