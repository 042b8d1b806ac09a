// The inventory screen's controller: a tank page of ten entries and a skill page of twenty on
// two pages, info panels with sliders, and presses that spend five pieces on an upgrade (or on
// opening an item not owned). A press shows its effect for 3 s and is then re-checked against a
// fresh read and written through one commit; hiding or destroying the screen writes every
// pending press at once, so none is lost.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "menu/UpgradeRule.h"
#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"
#include "state/ProgressFile.h"
#include "state/gameInfor.h"

namespace ta {

class GameObject;
class Slider;
class Transform;

class Inventory : public Component {
public:
    static constexpr float kUpgradeSeconds = 3.0f;
    static constexpr float kAttentionStart = 2.0f;
    static constexpr float kAttentionCycle = 2.6f;
    static constexpr int kSkillsPerPage = 10;
    static constexpr float kBloodMax = 1000, kDamageMax = 250, kLaunchForceMax = 20, kSkillDamageMax = 20,
                           kCoolDownMax = 20;
    static constexpr float kPage1X = 2.044043e-05f, kPage2X = -1746.564f;

    Inventory() { instance = this; }

    inline static Ref<Inventory> instance;
    static Inventory* Instance() { return instance.get(); }

    enum class Kind { Tank, Skill };
    static const char* kindName(Kind k) { return k == Kind::Tank ? "tank" : "skill"; }

    // --- scene data ---
    gameInfor game;
    Ref<GameObject> btnUpgradeTank, btnUpgradeSkill;  // child 0 unselected look, child 1 selected
    Ref<GameObject> upgradeTank, upgradeSkill;        // each with a child panel "showInfo"
    Ref<GameObject> contentUpgradeTank;
    Prefab prefabUpgradeTank;
    std::vector<SpritePtr> imgPieceTank, imgPieceSkill;
    Ref<Slider> bloodSlider, damageSlider, launchForceSlider;
    Ref<Slider> damageSkillSlider, coolDownSlider;
    Ref<GameObject> contentUpgradeSkill;
    Prefab prefabGridUpgradeSkill, prefabUpgradeSkill;
    std::array<int, gameInfor::kTanks> launchForce{15, 13, 10, 15, 12, 12, 15, 12, 12, 15};
    int numPage = 1;
    float timeAnimTank = 0, timeAnimSkill = 0;
    bool tankOrSkill = false;
    int indexTank = -1;
    int indexSkill = -1;

    // --- operations bound to controls ---
    void ChooseUpgrade(int index);
    void BackInvetory();
    void clickNext();
    void clickPre();
    void ShowInfoTank(int index);
    void ShowInfoSkill(int index);
    void ActionUpgradeTank(int id);
    void ActionUpgradeSkill(int n);
    void UpdateUpgradeTank();
    void UpdateUpgradeSkill();
    void updatePosition();

    // Our own: a press on item `id` of `kind` (an upgrade or an opening, whichever the item
    // offers); Refusal::None when it is now pending.
    UpgradeRule::Refusal press(Kind kind, int id);
    // Re-checks and writes the pending press of item `id` at once (what the 3 s end in).
    UpgradeRule::Refusal finish(Kind kind, int id);
    // Writes every pending press at once.
    void finishAll();
    bool pending(Kind kind, int id) const;
    // What the last write did (Refusal::None: written).
    UpgradeRule::Refusal lastResult() const { return lastResult_; }
    // The entries as last built: tank t, skill n.
    const std::vector<Ref<GameObject>>& tankEntries() const { return tankEntries_; }
    const std::vector<Ref<GameObject>>& skillEntries() const { return skillEntries_; }
    // The item the info panel of each page shows (-1: none).
    int shownTank() const { return shownTank_; }
    int shownSkill() const { return shownSkill_; }

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Pending {
        Kind kind;
        int id;
        UpgradeRule::Action action;
    };

    bool readFresh();
    const tankInfor* tankRecord(int id) const;
    const skillInfor* skillRecord(int id) const;
    // Whether the item's button may be pressed, and what it says.
    bool pressable(Kind kind, int id) const;
    std::string caption(Kind kind, int id) const;
    UpgradeRule::Refusal write(const Pending& p);
    void showEntry(GameObject& entry, Kind kind, int id);
    void showPendingLook(Kind kind, int id, bool on);
    void showButton(Transform* button, Kind kind, int id);
    void refreshInfoButtons();
    void refreshAfterWrite(Kind kind);
    void stepAttention(float& timer, const std::vector<Ref<GameObject>>& entries, float dt);
    GameObject* infoPanel(Kind kind) const;
    void showInfo(Kind kind, int id);
    GameObject* entryOf(Kind kind, int id) const;

    ProgressFile file_{{}};
    std::vector<Pending> pending_;
    std::vector<Ref<GameObject>> tankEntries_, skillEntries_;
    int shownTank_ = -1, shownSkill_ = -1;
    UpgradeRule::Refusal lastResult_ = UpgradeRule::Refusal::None;
    bool finishing_ = false;
};

} // namespace ta
