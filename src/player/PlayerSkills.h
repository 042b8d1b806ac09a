// The player's three skill slots: their buttons and reloads, starting a skill when a ready slot is
// pressed, the skills that last a while (shields, speed, quick reload, enlarging, bullet rain) and
// the competitors' skill draw. Shot skills only raise their flags here; the cannon fires them.
#pragma once
#include <array>
#include <vector>

#include "combat/LastingSkillRules.h"
#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"
#include "player/Skill.h"
#include "state/gameInfor.h"

namespace ta {

class GameObject;
class Transform;

class PlayerSkills : public Component {
public:
    static constexpr int kSkillCount = 20;
    static constexpr int kSlots = 3;
    // Reload in seconds by skill id; competitors use the same values as their skill period.
    static constexpr std::array<int, kSkillCount> kReloadSeconds{7, 7, 7, 7, 7, 5, 7, 7, 7, 7,
                                                                 5, 12, 10, 10, 7, 7, 7, 7, 7, 7};
    static constexpr int kInvisibility = 19;  // never given to a competitor

    static constexpr float kTimedShieldSeconds = 3.0f;
    static constexpr float kSpeedSeconds = 5.0f;
    static constexpr float kQuickReloadSeconds = 3.0f;
    static constexpr float kRainVolleySeconds = 2.0f;
    static constexpr int kRainVolleys = 3;
    static constexpr int kRainShellsPerVolley = 8;
    static constexpr float kRainShellSpeed = 15.0f;
    // Rain shells start at whole-number x and z in [-25, 24] and y in [15, 18]; markers lie at 0.1.
    static constexpr int kRainMin = -25, kRainMaxExclusive = 25;
    static constexpr int kRainLowest = 15, kRainHighestExclusive = 19;
    static constexpr float kRainMarkerHeight = 0.1f;
    static constexpr float kNormalScale = LastingSkillRules::kNormalScale;

    // Who set the shared rain flag: the player's rain counts as the player's damage.
    enum class RainOwner { None, Player, Competitor };

    inline static Ref<PlayerSkills> instance;
    static PlayerSkills* Instance() { return instance.get(); }

    // --- scene data ---
    std::vector<SpritePtr> imgSkill;  // icons by skill id
    std::array<Skill, kSlots> skills;
    Prefab prefabShield1, prefabShield2;
    Prefab prefabBulletRain, prefabTargetBulletRain;
    Prefab prefabZoomInTank, prefabZoomOutTank;
    Prefab prefabBustSpeed, prefabBustSpeedTrail;

    // --- state ---
    Ref<GameObject> shield, shield2;
    Ref<GameObject> bulletRainx, targetBulletRainx;
    Ref<GameObject> assetsNT;
    float timeSkill2 = 0, timeSkill3 = 0, timeSkill4 = 0, timeSkill5 = 0, timeSkill12 = 0;
    int checkTimesSk12 = 0;
    float timeDestroySkill13 = 0;
    bool checkZoomIn = false, checkZoomOut = false;
    Ref<Transform> zoomIn, zoomOut;
    std::array<int, kSkillCount> arrTimeSkills = kReloadSeconds;
    RainOwner rainOwner = RainOwner::None;

    // How often Open ran; the battle flow tests read it.
    int timesOpened = 0;

    // --- operations ---
    // Sets the three slots up from the chosen skills, ready at once, and gives the competitors
    // their skills. An empty slot (-1) is left disabled.
    void Open();
    // Gives each competitor of the current battle a random skill, never invisibility.
    void PickAutoSkillCpt();
    // The same draw for one competitor alone (a newcomer of a later wave): false when it is not
    // one of the running battle's competitors.
    bool pickSkillFor(Transform& competitor);
    void Skill1Click();
    void Skill2Click();
    void Skill3Click();
    // Starts skill id `index` at once, without a reload check; other indices do nothing.
    void SwitchSkills(int index);
    void Skill1();
    void Skill2();
    void Skill3();
    void Skill4();
    void Skill5();
    void Skill6();
    void Skill7();
    void Skill8();
    void Skill9();
    void Skill10();
    void Skill11();
    void Skill12();
    void Skill13();
    void Skill14();
    void Skill15();
    void Skill16();
    void Skill17();
    void Skill18();
    void Skill19();
    void Skill20();
    // Starts the bullet rain for `owner` unless one is already falling (it stays whoever's it is).
    // A competitor may also raise the shared flag directly; such a rain is the competitor's.
    void startBulletRain(RainOwner owner);

    // The player's tank of the running battle while it is in play (present and active), or null.
    static Transform* playerTankInPlay();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void clickSlot(int slot);
    void openSlot(Skill& slot, int id, const gameInfor& progress);
    float reloadOf(int id, const gameInfor& progress) const;
    void readControllerButtons();
    void refillSlots();
    void keepOneHitShield();
    void stepTimedShield();
    void stepSpeed();
    void stepQuickReload();
    void stepEnlarge();
    void stepBulletRain();
    void fireRainVolley();

    std::array<bool, kSlots> controllerHeld_{};
};

} // namespace ta
