// The start menu's controller: the screens (home, deathmatch tank choice, campaign map, level grid
// and missions, the shops, the inventory, settings) and the 0.5 s slides between them, the coin and
// card counters, the tank browser, the grid of the 70 levels and the mission list of the level
// picked, which it writes into the shared state for the campaign battle. The screens and their
// moves are in the screen table and its navigation; the browser, the grid and the list in classes
// of their own; the operations keep their names here.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "menu/LevelGrid.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuScreenTable.h"
#include "menu/MissionList.h"
#include "menu/TankBrowser.h"
#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"
#include "state/gameInfor.h"

namespace ta {

class Animation;
class AudioSource;
class Button;
class Image;
class LoadScenes;
class Slider;

class StartSceneGame : public Component {
public:
    static constexpr int kTanks = 10;
    static constexpr int kMaps = 7;
    static constexpr int kLevelsPerPage = 10;
    static constexpr int kLevels = kMaps * kLevelsPerPage;

    // The tank panel's bar ranges.
    static constexpr float kHealthBarMax = 1000;
    static constexpr float kDamageBarMax = 250;
    static constexpr float kLaunchForceBarMax = 20;

    // The attention animation on the deathmatch button runs from 2.0 s to 2.9 s of each cycle.
    static constexpr float kAttentionStart = 2.0f;
    static constexpr float kAttentionCycle = 2.9f;

    // Opens the mission screen of the next level (1) or of the same level (2); 0 = nothing.
    static constexpr int kNextLevel = 1;
    static constexpr int kSameLevel = 2;

    StartSceneGame();
    // The screen fields refer into `screens`, and the helpers below into this controller.
    StartSceneGame(const StartSceneGame&) = delete;
    StartSceneGame& operator=(const StartSceneGame&) = delete;

    inline static Ref<StartSceneGame> instance;
    static StartSceneGame* Instance() { return instance.get(); }

    // --- scene data ---
    // The screens, each the object of its row in the table; the fields keep the names the builders
    // and the tests use.
    MenuScreenTable screens;
    Ref<GameObject>& home = screens.object(MenuScreen::Home);
    Ref<GameObject>& mode1 = screens.object(MenuScreen::Deathmatch);
    Ref<GameObject>& mode2 = screens.object(MenuScreen::Campaign);
    Ref<GameObject>& shop = screens.object(MenuScreen::ChestShop);
    Ref<GameObject>& inventory = screens.object(MenuScreen::Inventory);
    Ref<GameObject>& shopCard = screens.object(MenuScreen::CardShop);
    Ref<GameObject>& shopMoney = screens.object(MenuScreen::CoinShop);
    Ref<GameObject>& screenMap = screens.object(MenuScreen::CampaignMap);
    Ref<GameObject>& screenLevel = screens.object(MenuScreen::Levels);
    Ref<GameObject>& screenMission = screens.object(MenuScreen::Missions);
    Ref<GameObject> general;  // the counters' bar
    std::vector<SpritePtr> imgTanks;
    std::vector<std::string> nameTanks;  // shown over each tank's picture
    Ref<Image> imgTankMode1, lockTankMode1, imgTankMode2, lockTankMode2;
    Ref<GameObject> contentLevels;
    Prefab prefabGridLevels, prefabBtnLevel;
    Ref<GameObject> contentMissions;
    Prefab prefabMission;
    Ref<Slider> bloodSlider, damageSlider, launchForceSlider;
    Ref<GameObject> areaSetting;
    Ref<GameObject> btnSettingMusic, btnSettingSound;
    Ref<AudioSource> musicBackGround;
    Ref<GameObject> nextMode1, nextMode2, preMode1, preMode2;
    std::vector<SpritePtr> bgTypeLevels, imgTypeLevels;

    // --- tank statistics and browsing state ---
    std::array<int, kTanks> bloodTanker{};
    std::array<int, kTanks> launchForce{15, 13, 10, 15, 12, 12, 15, 12, 12, 15};
    std::array<int, kTanks> damageTanker{};
    int numPage = 1;
    int numInfoTank = 0;
    bool checkSetting = true;
    float timeAnimButton = 0;
    std::array<std::string, kMaps> nameMaps{"Desert", "Arctic", "Lava Ground", "Far East",
                                            "Graveyard", "Oasis", "Tree Plain"};
    gameInfor game;

    // --- our own scene data ---
    // The campaign's level table as SwitchMission uses it: clears the boss count and the mission
    // conditions, then, for an index 0..69, puts that level's roster, missions, first wave and
    // reward into the shared state.
    std::function<void(int index)> applyLevel;
    // The play controls of the two tank panels: they cannot be pressed while a locked tank shows.
    Ref<Button> playMode1, playMode2;
    // The questions asked before a progress reset and before quitting.
    Ref<GameObject> confirmReset, confirmQuit;
    Ref<LoadScenes> loader;

    // --- navigation ---
    void ClickMode1();
    void ClickMode2();
    void SelectMaps();
    void NextToMission(int level);
    void BackToSelectMaps();
    void BackToLevel();
    void ClickShop();
    void ClickInventory();
    void ClickShopCard();
    void ClickShopMoney();
    void BackToHome();
    void ProcessBack();

    // --- tank browser ---
    void Next();
    void Pre();
    void UpdateTanker();

    // --- level grid and missions ---
    void CreateBtnLevel();
    void updatePositionLevel();
    void clickNextLevel();
    void clickPreLevel();
    void SwitchMission(int index);

    // --- settings ---
    void Setting();
    void ClickMusic();
    void ClickSound();
    void OnOffMusic();
    void OnOffSound();
    void ResetDataStory();

    // --- rewarded video ---
    void FunctionViewVideo();
    void ViewVideo();

    // --- our own steps ---
    // Back one screen: what escape, backspace and a controller's B do. On the home screen it
    // asks whether to quit.
    void GoBack();
    // The reset is reached only from the settings, behind a question that says what is lost.
    void AskResetProgress();
    void ConfirmResetProgress();
    void CancelResetProgress();
    void AskQuit();
    void ConfirmQuit();
    void CancelQuit();

    // The mission row texts of the shared state's current level, in the order they are listed.
    static std::vector<std::string> missionTexts();
    // A balance as the counters show it: at most seven significant digits.
    static std::string counterText(float value);
    bool tankOpen(int index) const;
    // The progress file into `game` and the tanks' health (and damage) into the panel's arrays; false
    // when there is no file to read.
    bool readProgress(bool withDamage);
    MenuNavigation& navigation() { return navigation_; }

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void answerBattleRequest();
    void updateCounters();
    void stepAttentionAnimation(float dt);
    void refreshAfterReset();
    void showToggle(const Ref<GameObject>& toggle, bool on);

    MenuNavigation navigation_{*this};
    TankBrowser tanks_{*this};
    LevelGrid grid_{*this};
    MissionList missions_{*this};
    Ref<Animation> attention_;  // on child 1 of the home screen's "btnMode1"
};

} // namespace ta
