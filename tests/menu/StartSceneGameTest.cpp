// The start menu's controller in its own scene: the battle's requests at start-up, what each shop
// and the inventory are asked when their screens open, the counters, the settings with their
// stored choices, the reset behind its question, and the video reward.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/LevelTable.h"
#include "menu/CountDownTimeBuy.h"
#include "menu/Inventory.h"
#include "menu/MenuFixture.h"
#include "menu/Shop.h"
#include "menu/ShopCard.h"
#include "menu/ShopMoney.h"
#include "menu/SoundChoice.h"
#include "platform/effects/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/KIVBridge.h"
#include "state/DefaultProgress.h"

namespace ta {
namespace {

using testing::MenuFixture;

// Reads the whole file through its stream buffer, so line breaks and spaces are kept for an exact
// comparison. A file that cannot be opened gives an empty string, not an error.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Menu : MenuFixture {};

// ---------------------------------------------------------------------------------------------
// The battle's request at start-up
// ---------------------------------------------------------------------------------------------
struct RequestCase {
    // 1 asks for the level after the one played, 2 for the same level again; 0 means that no
    // request is pending.
    int check;          // checkNextLevel left by the result
    // Counted from zero, like openedLevel: 4 is the level titled "LEVEL 5".
    int playedLevel;    // numSelectedLevel of the level just played
    int openedLevel;    // the mission screen that opens
};

// Each case leaves a request in the static state, starts the menu and follows the level index
// through the title, the mission rows, the money and the way back to the grid.
class BattleRequest : public MenuFixture, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(BattleRequest, OpensTheRightMissionScreenAndClearsTheRequest) {
    const RequestCase c = GetParam();
    // The request has to be in place before openMenu, since the controller reads and clears it
    // while starting.
    GeneralScript::checkNextLevel = c.check;
    GeneralScript::numSelectedLevel = c.playedLevel;
    openMenu();
    EXPECT_EQ(GeneralScript::checkNextLevel, 0);
    EXPECT_TRUE(visible(game().mode2));
    EXPECT_FALSE(visible(game().home));
    EXPECT_TRUE(visible(game().screenMission));
    EXPECT_FALSE(visible(game().screenLevel));
    EXPECT_EQ(GeneralScript::numSelectedLevel, c.openedLevel);
    // The title counts from one and the index from zero, so index 5 reads "LEVEL 6".
    EXPECT_EQ(textAt(*game().screenMission, "Tittle"), "LEVEL " + std::to_string(c.openedLevel + 1));
    EXPECT_EQ(shownRows(), expectedRows(c.openedLevel));
    EXPECT_EQ(GeneralScript::moneyPerLevel, LevelTable::kBaseMoney + LevelTable::kMoneyPerLevel * c.openedLevel);
    // Back from there lands on the grid of the level's own map.
    game().BackToLevel();
    // A map holds ten levels. Pages count from one and nameMaps from zero: index 20 gives page 3
    // and name 2, index 69 gives page 7 and name 6.
    EXPECT_EQ(game().numPage, c.openedLevel / 10 + 1);
    EXPECT_EQ(textAt(*game().screenLevel, "tittle"), game().nameMaps[static_cast<size_t>(c.openedLevel / 10)]);
}

INSTANTIATE_TEST_SUITE_P(Requests, BattleRequest,
                         ::testing::Values(RequestCase{1, 4, 5},     // next level: index 5, "LEVEL 6"
                                           RequestCase{2, 4, 4},     // play again
                                           RequestCase{1, 0, 1},     // from level 1 to level 2
                                           RequestCase{1, 69, 69},   // after level 70 there is no next one
                                           RequestCase{2, 69, 69},
                                           RequestCase{1, 19, 20})); // onto the next map's first level

TEST_F(Menu, NoRequestOpensTheHomeScreen) {
    // A level left over from an earlier battle must not open a mission screen by itself;
    // checkNextLevel, still 0 here, decides that.
    GeneralScript::numSelectedLevel = 4;
    openMenu();
    EXPECT_TRUE(visible(game().home));
    EXPECT_TRUE(visible(game().general));
    for (const Ref<GameObject>* p : {&game().mode1, &game().mode2, &game().shop, &game().inventory, &game().shopCard,
                                     &game().shopMoney})
        EXPECT_FALSE(visible(*p));
    EXPECT_FALSE(game().checkSetting) << "the settings start closed";
    EXPECT_FALSE(visible(game().areaSetting));
    EXPECT_EQ(GeneralScript::modePlayer, 0);
}

// ---------------------------------------------------------------------------------------------
// The shops and the inventory
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, TheShopsAndTheInventoryAreCalledWhenTheirScreensOpen) {
    openMenu();
    // Opening the reward panel first gives the later ClickShop something to reset. Without it the
    // checks on showChest and yourReward could pass with no reset at all.
    game().ViewVideo();  // leaves the free chest's panel open
    game().BackToHome();
    frames(31);
    game().ClickShop();
    EXPECT_TRUE(visible(game().shop));
    EXPECT_TRUE(visible(game().general)) << "the counters stay in view over the shops";
    EXPECT_TRUE(Shop::Instance()->showChest->activeSelf()) << "the shop's interface was reset";
    EXPECT_FALSE(Shop::Instance()->yourReward->activeSelf());
    // The three calls are the timer's own start, the shop opened by ViewVideo and the ClickShop
    // just above.
    EXPECT_EQ(CountDownTimeBuy::Instance()->timerCalls, 3) << "its own start-up and each ClickShop";
    game().ClickInventory();
    EXPECT_FALSE(visible(game().shop));
    // False stands for the tank page and true for the skill page.
    EXPECT_FALSE(Inventory::Instance()->tankOrSkill) << "the tank page first";
    EXPECT_TRUE(Inventory::Instance()->upgradeTank->activeSelf());
    game().ClickShopCard();
    EXPECT_EQ(ShopCard::Instance()->listsBuilt, 1);
    game().ClickShopMoney();
    EXPECT_EQ(ShopMoney::Instance()->listsBuilt, 1);
    EXPECT_TRUE(visible(game().shopMoney));
    // Opening one shop screen has to close the one before it.
    EXPECT_FALSE(visible(game().shopCard));
}

// ---------------------------------------------------------------------------------------------
// Counters, attention animation
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, TheCountersShowTheStoredBalances) {
    freshEngine();
    // The balances are stored before openMenu so that the menu finds them as it starts.
    prefs->setFloat("money", 1500);
    prefs->setFloat("card", 12345678);
    openMenu();
    Transform& bar = game().general->transform();
    // Child 0 of the bar is the card counter and child 1 the money counter. Large balances are
    // shown with seven significant digits, so 12345678 is rounded to 1.234568E+07, while 1500
    // stays plain.
    EXPECT_EQ(bar.child(0)->child(0)->gameObject().getComponent<Text>()->text(), "1.234568E+07");
    EXPECT_EQ(bar.child(1)->child(0)->gameObject().getComponent<Text>()->text(), "1500");
    // The amount is added to the stored balance, 1500 + 250 = 1750, and the counter has to pick it
    // up within one frame without the screen being reopened.
    GeneralScript::SaveMoney(250, true);
    frames(1);
    EXPECT_EQ(bar.child(1)->child(0)->gameObject().getComponent<Text>()->text(), "1750");
}

TEST_F(Menu, TheDeathmatchButtonPulsesFromTwoToTwoPointNineSecondsOfEachCycle) {
    openMenu();
    Animation* pulse = menuObject("Menu/Home/btnMode1")->transform().child(1)->gameObject().getComponent<Animation>();
    ASSERT_NE(pulse, nullptr);
    std::vector<bool> playing;
    // At 60 frames a second 174 frames make 2.9 s. Entry i is taken after i + 1 frames, so entry
    // 130 is at about 2.2 s, inside the pulse, and entry 180 is 7 frames into the second cycle,
    // before it starts again.
    for (int i = 0; i < 2 * 174; ++i) {  // two cycles of 2.9 s
        frames(1);
        playing.push_back(pulse->isPlaying());
    }
    EXPECT_FALSE(playing[100]);   // 1.7 s
    EXPECT_TRUE(playing[130]);    // 2.2 s
    EXPECT_FALSE(playing[180]);   // 0.1 s into the second cycle
    EXPECT_TRUE(playing[174 + 130]);
}

// ---------------------------------------------------------------------------------------------
// Settings: music and sound, stored apart from the switches battles turn off
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, SettingTwiceReturnsThePanelToItsFormerVisibility) {
    openMenu();
    game().Setting();
    EXPECT_TRUE(visible(game().areaSetting));
    game().Setting();
    EXPECT_FALSE(visible(game().areaSetting));
}

TEST_F(Menu, TheMenuMusicPlaysWhenMusicIsOn) {
    openMenu();
    EXPECT_TRUE(game().musicBackGround->isPlaying());
    // One click has to change three things together: the flag, the playing source and the button,
    // whose child 0 is the off look and child 1 the on look.
    game().ClickMusic();
    EXPECT_FALSE(GeneralScript::onOffMusic);
    EXPECT_FALSE(game().musicBackGround->isPlaying());
    EXPECT_TRUE(game().btnSettingMusic->transform().child(0)->gameObject().activeSelf()) << "the off look";
    EXPECT_FALSE(game().btnSettingMusic->transform().child(1)->gameObject().activeSelf());
    game().ClickMusic();
    EXPECT_TRUE(game().musicBackGround->isPlaying());
}

TEST_F(Menu, TheSettingsChoicesLastAcrossRuns) {
    openMenu();
    game().ClickMusic();
    game().ClickSound();
    // A new run on the same data folder.
    GeneralScript::restoreInitialValues();
    // The static switches were just put back to their initial values, so the off state seen after
    // this start can only come from what the clicks stored.
    freshEngine();
    openMenu();
    EXPECT_FALSE(GeneralScript::onOffMusic);
    EXPECT_FALSE(GeneralScript::onOffSound);
    EXPECT_FALSE(game().musicBackGround->isPlaying());
    EXPECT_TRUE(game().btnSettingSound->transform().child(0)->gameObject().activeSelf()) << "the off look";
}

TEST_F(Menu, ABattlesSilencedEffectsDoNotOutliveItInTheMenu) {
    openMenu();
    // Writing the flags directly leaves the stored choice alone, unlike ClickMusic and ClickSound.
    // That is the difference this test depends on.
    GeneralScript::onOffSound = false;  // a deathmatch result switches the effects off for a while
    GeneralScript::onOffMusic = false;
    // Loading the scene again in the same engine keeps the static flags as they are, so the menu's
    // start must overwrite them with the stored choice.
    engine->scenes().loadNow(StartScene::kName);
    frames(1);
    EXPECT_TRUE(GeneralScript::onOffSound) << "the player never switched them off";
    EXPECT_TRUE(GeneralScript::onOffMusic);
    EXPECT_TRUE(SoundChoice::sound());
}

// ---------------------------------------------------------------------------------------------
// Progress reset
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, TheSpaceKeyChangesNothing) {
    freshEngine();
    prefs->setFloat("money", 500);
    prefs->setFloat("card", 20);
    writeProgress([](gameInfor& g) {
        // isLock = true means that the level is open, the reverse of what the word suggests. The
        // same holds for tanks.
        g.levelInfor[1].isLock = true;
        g.levelInfor[0].arrStar = {1, 1, 0};
    });
    openMenu();
    // Taken after the menu has opened, so that anything written during start-up is not mistaken
    // for an effect of the key.
    const std::string before = fileText(progress().path());
    engine->input().pressKey("space");
    // A frame runs while the key is down and two more after its release, so a reaction to either
    // edge would show.
    frames(1);
    engine->input().releaseKey("space");
    frames(2);
    EXPECT_EQ(fileText(progress().path()), before);
    EXPECT_FLOAT_EQ(prefs->getFloat("money"), 500);
    EXPECT_FLOAT_EQ(prefs->getFloat("card"), 20);
}

TEST_F(Menu, TheResetIsAskedFirstAndSaysWhatIsLost) {
    freshEngine();
    prefs->setFloat("money", 500);
    writeProgress([](gameInfor& g) { g.levelInfor[1].isLock = true; });
    openMenu();
    game().Setting();
    GameObject* reset = menuObject("Menu/AreaSetting/Box/BtnReset");
    ASSERT_NE(reset, nullptr);
    // Tapping the real button also proves that it is wired to the question; calling
    // AskResetProgress would skip that.
    tap(*reset);
    ASSERT_TRUE(visible(game().confirmReset));
    Text* says = game().confirmReset->transform().find("Box")->find("Body")->gameObject().getComponent<Text>();
    // Each word is searched as a part of the text, so the sentence may be reworded as long as it
    // still names every loss.
    for (const char* lost : {"stars", "unlocks", "upgrade", "coins", "cards"})
        EXPECT_NE(says->text().find(lost), std::string::npos) << lost;
    game().CancelResetProgress();
    EXPECT_FLOAT_EQ(prefs->getFloat("money"), 500);
    gameInfor kept;
    // The record is read back from storage, since the menu's own copy would not prove that the
    // progress was kept.
    ASSERT_TRUE(progress().read(kept));
    EXPECT_TRUE(kept.levelInfor[1].isLock) << "cancel keeps the progress";
}

TEST_F(Menu, AfterAResetTheGridCountersAndTankPanelShowTheResetState) {
    freshEngine();
    prefs->setFloat("money", 500);
    prefs->setFloat("card", 7);
    // Every level is opened with three stars and tank 3 is raised to level 4, so that whatever the
    // reset leaves behind differs visibly from the default state.
    writeProgress([](gameInfor& g) {
        for (levelInfor& l : g.levelInfor) {
            l.isLock = true;
            l.arrStar = {1, 1, 1};
        }
        g.tankInfor[3].isLock = true;
        g.tankInfor[3].level = 4;
    });
    openMenu();
    game().ClickMode2();
    GeneralScript::numSelectMaps = 0;
    game().SelectMaps();
    game().NextToMission(5);
    // Three steps lead from tank 0 to tank 3, which becomes the battle's tank because it was
    // opened above.
    game().Next();
    game().Next();
    game().Next();
    ASSERT_EQ(GeneralScript::chooseTanks, 3);
    game().AskResetProgress();
    game().ConfirmResetProgress();
    frames(1);
    EXPECT_FLOAT_EQ(prefs->getFloat("money"), 0);
    EXPECT_FLOAT_EQ(prefs->getFloat("card"), 0);
    gameInfor now;
    ASSERT_TRUE(progress().read(now));
    // The whole record is compared, so a field that the reset forgets fails here even if no screen
    // shows it.
    EXPECT_EQ(now, DefaultProgress::record());
    Transform& bar = game().general->transform();
    EXPECT_EQ(bar.child(1)->child(0)->gameObject().getComponent<Text>()->text(), "0");
    game().BackToLevel();
    for (int level = 0; level < 70; ++level) {
        GameObject& b = levelButton(level);
        // After the reset only the first level may be played.
        EXPECT_EQ(b.getComponent<Button>()->interactable(), level == 0) << level;
        // Child 1 of the first star is its lit look, which has to be off on every button,
        // including level 0's.
        EXPECT_FALSE(b.transform().find("grStar")->child(0)->child(1)->gameObject().activeSelf()) << level;
    }
    // The chosen tank is static state outside the progress record. The reset must move it back as
    // well, or the battle would start with a tank that is no longer open.
    EXPECT_EQ(GeneralScript::chooseTanks, 0) << "tank 3 is locked again";
    EXPECT_EQ(game().numInfoTank, 0);
    EXPECT_EQ(textAt(*game().screenMission, "txtLevelTank"), "Level 1");
}

// ---------------------------------------------------------------------------------------------
// The rewarded video
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, TheVideoRewardOpensTheShopsFirstChest) {
    openMenu();
    game().FunctionViewVideo();
    // FunctionViewVideo only asks for an advert. The reward belongs to ViewVideo, which the test
    // calls itself to stand for a completed video.
    EXPECT_EQ(KIVBridge::Instance()->rewardedRequested, 1);
    EXPECT_FALSE(visible(game().shop)) << "no advert network: the video never completes";
    game().ViewVideo();
    EXPECT_TRUE(visible(game().shop));
    EXPECT_TRUE(Shop::Instance()->checkViewVideo);
    EXPECT_TRUE(Shop::Instance()->yourReward->activeSelf()) << "the first chest opens";
}

} // namespace
} // namespace ta
