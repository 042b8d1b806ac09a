// The start menu in its own scene: the battle's requests at start-up, the mission rows, the level
// grid against the progress file, the tank browser, the slides and the delayed clean-up, the
// counters, the settings with their stored choices, and the reset behind its question.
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

std::string textAt(GameObject& o, const std::string& child) {
    Transform* t = o.transform().find(child);
    Text* text = t ? t->gameObject().getComponent<Text>() : nullptr;
    return text ? text->text() : "<none>";
}

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the mission screen lists for a level of the table, built from the table itself.
std::vector<std::string> expectedRows(int index) {
    const LevelTable::Level& l = *LevelTable::level(index);
    std::vector<std::string> rows{"Kill " + std::to_string(l.opponents + l.bosses) + " opponents"};
    if (l.skillUses) rows.push_back("Use skill " + std::to_string(l.skillUses) + " times");
    if (l.seconds) rows.push_back("Complete the level in " + std::to_string(l.seconds) + " seconds");
    if (l.killsInARow) rows.push_back("Kill " + std::to_string(l.killsInARow) + " opponents consecutively");
    if (l.healthPercent) rows.push_back("Losing only " + std::to_string(l.healthPercent) + "% of blood");
    return rows;
}

struct Menu : MenuFixture {
    // The rows on the mission screen, in order.
    std::vector<std::string> shownRows() {
        std::vector<std::string> rows;
        for (Transform* row : game().contentMissions->transform().children()) {
            if (!row->gameObject().activeSelf()) continue;  // an old row on its way out
            rows.push_back(row->child(1)->gameObject().getComponent<Text>()->text());
        }
        return rows;
    }
    GameObject& levelButton(int level) {
        Transform* page = game().contentLevels->transform().child(level / 10);
        return page->child(level % 10)->gameObject();
    }
    bool visible(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    // Writes a progress file as a player's earlier runs would have left it.
    void writeProgress(const std::function<void(gameInfor&)>& change) {
        gameInfor g = DefaultProgress::record();
        change(g);
        ASSERT_TRUE(progress().write(g));
    }
};

// ---------------------------------------------------------------------------------------------
// The battle's request at start-up
// ---------------------------------------------------------------------------------------------
struct RequestCase {
    int check;          // checkNextLevel left by the result
    int playedLevel;    // numSelectedLevel of the level just played
    int openedLevel;    // the mission screen that opens
};

class BattleRequest : public Menu, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(BattleRequest, OpensTheRightMissionScreenAndClearsTheRequest) {
    const RequestCase c = GetParam();
    GeneralScript::checkNextLevel = c.check;
    GeneralScript::numSelectedLevel = c.playedLevel;
    openMenu();
    EXPECT_EQ(GeneralScript::checkNextLevel, 0);
    EXPECT_TRUE(visible(game().mode2));
    EXPECT_FALSE(visible(game().home));
    EXPECT_TRUE(visible(game().screenMission));
    EXPECT_FALSE(visible(game().screenLevel));
    EXPECT_EQ(GeneralScript::numSelectedLevel, c.openedLevel);
    EXPECT_EQ(textAt(*game().screenMission, "Tittle"), "LEVEL " + std::to_string(c.openedLevel + 1));
    EXPECT_EQ(shownRows(), expectedRows(c.openedLevel));
    EXPECT_EQ(GeneralScript::moneyPerLevel, LevelTable::kBaseMoney + LevelTable::kMoneyPerLevel * c.openedLevel);
    // Back from there lands on the grid of the level's own map.
    game().BackToLevel();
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
// Missions
// ---------------------------------------------------------------------------------------------
struct RowsCase {
    int index;
    std::vector<std::string> rows;
    int money;
    int firstWave;
};

class MissionRows : public Menu, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(MissionRows, ListTheLevelsMissionsInOrderAndSetTheLevel) {
    const RowsCase c = GetParam();
    openMenu();
    game().ClickMode2();
    game().NextToMission(c.index);
    EXPECT_EQ(shownRows(), c.rows);
    EXPECT_EQ(GeneralScript::numSelectedLevel, c.index);
    EXPECT_EQ(GeneralScript::moneyPerLevel, c.money);
    EXPECT_EQ(GeneralScript::numAppearFirstTime, c.firstWave);
    for (Transform* row : game().contentMissions->transform().children()) EXPECT_EQ(row->localScale(), glm::vec3(1));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MissionRows,
    ::testing::Values(RowsCase{0, {"Kill 2 opponents", "Use skill 1 times", "Complete the level in 30 seconds"}, 150, 1},
                      RowsCase{4, {"Kill 3 opponents", "Use skill 3 times", "Kill 2 opponents consecutively"}, 270, 2},
                      RowsCase{69, {"Kill 19 opponents", "Use skill 12 times", "Complete the level in 180 seconds"}, 2220, 5}));

TEST_F(Menu, AnotherLevelReplacesTheRowsAndABosslessLevelClearsTheBosses) {
    openMenu();
    game().ClickMode2();
    game().NextToMission(4);
    ASSERT_EQ(GeneralScript::totalBossMode2, 1);
    game().NextToMission(5);
    EXPECT_EQ(GeneralScript::totalBossMode2, 0);
    EXPECT_EQ(shownRows(), expectedRows(5));
    frames(1);
    EXPECT_EQ(game().contentMissions->transform().childCount(), expectedRows(5).size()) << "the old rows are gone";
}

TEST_F(Menu, AnIndexOutsideTheTableClearsTheMissionsAndKeepsTheRoster) {
    openMenu();
    game().ClickMode2();
    game().NextToMission(4);
    game().SwitchMission(70);
    EXPECT_EQ(GeneralScript::totalBossMode2, 0);
    EXPECT_EQ(GeneralScript::conditionMTimes, 0);
    EXPECT_EQ(GeneralScript::conditionMKIAR, 0);
    EXPECT_EQ(GeneralScript::totalTankMode2, 2) << "kept from level index 4";
}

// ---------------------------------------------------------------------------------------------
// The level grid
// ---------------------------------------------------------------------------------------------
// A pattern of open levels and stars that no default comes close to.
bool patternOpen(int level) { return level % 3 != 2; }
int patternStar(int level, int k) { return (level + k) % 2 == 0 && level % 5 != 4 ? 1 : 0; }

TEST_F(Menu, EveryLevelButtonAgreesWithTheProgressFileAndTheLevelTable) {
    freshEngine();
    writeProgress([](gameInfor& g) {
        for (levelInfor& l : g.levelInfor) {
            l.isLock = patternOpen(l.id);
            for (int k = 0; k < 3; ++k) l.arrStar[static_cast<size_t>(k)] = patternStar(l.id, k);
        }
    });
    openMenu();
    game().ClickMode2();
    ASSERT_EQ(game().contentLevels->transform().childCount(), 7u);
    for (int level = 0; level < 70; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        GeneralScript::numSelectMaps = level / 10;
        game().SelectMaps();
        GameObject& b = levelButton(level);
        EXPECT_EQ(textAt(b, "txtNum"), std::to_string(level + 1));
        EXPECT_EQ(b.transform().find("bgLock")->gameObject().activeSelf(), !patternOpen(level));
        EXPECT_EQ(b.getComponent<Button>()->interactable(), patternOpen(level));
        EXPECT_EQ(b.transform().find("bg")->gameObject().getComponent<Image>()->sprite(),
                  game().imgTypeLevels[static_cast<size_t>(level / 10)]);
        Transform* stars = b.transform().find("grStar");
        for (int k = 0; k < 3; ++k) {
            const bool earned = patternStar(level, k) == 1;
            EXPECT_EQ(stars->child(k)->child(1)->gameObject().activeSelf(), earned) << "star " << k;
            EXPECT_EQ(stars->child(k)->child(0)->gameObject().activeSelf(), !earned) << "star " << k;
        }
        b.getComponent<Button>()->click();
        if (patternOpen(level)) {
            EXPECT_TRUE(visible(game().screenMission));
            EXPECT_EQ(GeneralScript::numSelectedLevel, level);
            EXPECT_EQ(shownRows(), expectedRows(level));
        } else {
            EXPECT_FALSE(visible(game().screenMission)) << "a locked level does not react";
        }
    }
}

TEST_F(Menu, PagesStayWithinOneToSevenAndPlaceTheGrid) {
    openMenu();
    game().ClickMode2();
    GeneralScript::numSelectMaps = 6;
    game().SelectMaps();
    EXPECT_EQ(game().numPage, 7);
    EXPECT_FLOAT_EQ(game().contentLevels->transform().localPosition().x, -9064.86f);
    game().clickNextLevel();
    EXPECT_EQ(game().numPage, 7);
    for (int i = 0; i < 8; ++i) game().clickPreLevel();
    EXPECT_EQ(game().numPage, 1);
    EXPECT_NEAR(game().contentLevels->transform().localPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(textAt(*game().screenLevel, "tittle"), "Tree Plain") << "paging keeps the map's title";
}

TEST_F(Menu, TheMapNamesAreTheCampaignsOwn) {
    openMenu();
    for (int m = 0; m < LevelTable::kMaps; ++m)
        EXPECT_EQ(game().nameMaps[static_cast<size_t>(m)], LevelTable::maps()[static_cast<size_t>(m)].name);
}

// ---------------------------------------------------------------------------------------------
// The tank browser
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, TheBrowserNeverSelectsALockedTank) {
    freshEngine();
    writeProgress([](gameInfor& g) {
        for (tankInfor& t : g.tankInfor) t.isLock = t.id == 0 || t.id == 2 || t.id == 5;
    });
    openMenu();
    game().ClickMode1();
    std::vector<int> chosen;
    auto check = [&] {
        const int shown = game().numInfoTank;
        const bool open = shown == 0 || shown == 2 || shown == 5;
        chosen.push_back(GeneralScript::chooseTanks);
        EXPECT_NE(GeneralScript::chooseTanks, 1);
        EXPECT_NE(GeneralScript::chooseTanks, 3);
        EXPECT_NE(GeneralScript::chooseTanks, 4);
        if (open) {
            EXPECT_EQ(GeneralScript::chooseTanks, shown) << "an open tank shown is the battle's tank";
        }
        EXPECT_EQ(game().playMode1->interactable(), open) << "tank " << shown;
        EXPECT_EQ(game().lockTankMode1->gameObject().activeSelf(), !open) << "tank " << shown;
        EXPECT_FLOAT_EQ(game().imgTankMode1->color().a, open ? 1.0f : 100.0f / 255.0f);
        EXPECT_EQ(game().imgTankMode1->sprite(), game().imgTanks[static_cast<size_t>(shown)]);
    };
    for (int i = 0; i < 10; ++i) {
        game().Next();
        check();
    }
    EXPECT_EQ(game().numInfoTank, 9);
    EXPECT_FALSE(visible(game().nextMode1));
    for (int i = 0; i < 10; ++i) {
        game().Pre();
        check();
    }
    EXPECT_EQ(game().numInfoTank, 0);
    EXPECT_FALSE(visible(game().preMode1));
    EXPECT_TRUE(visible(game().nextMode1));
}

TEST_F(Menu, TheTankPanelShowsTheShownTanksStatistics) {
    freshEngine();
    writeProgress([](gameInfor& g) { g.tankInfor[2].blood = 777; });
    openMenu();
    game().ClickMode1();
    game().Next();
    game().Next();
    EXPECT_EQ(GeneralScript::bloodTanker, 777);
    EXPECT_EQ(GeneralScript::launchForceTanker, 10);
    EXPECT_EQ(GeneralScript::damageTanker, DefaultProgress::record().tankInfor[2].damage);
    EXPECT_FLOAT_EQ(game().bloodSlider->value(), 777);
    EXPECT_FLOAT_EQ(game().bloodSlider->maxValue(), 1000);
    EXPECT_FLOAT_EQ(game().damageSlider->maxValue(), 250);
    EXPECT_FLOAT_EQ(game().launchForceSlider->maxValue(), 20);
}

TEST_F(Menu, TheMissionScreenShowsTheTankTheBattleWillUse) {
    openMenu();
    game().ClickMode2();
    GeneralScript::chooseTanks = 2;  // chosen on the mission screen of another level
    game().NextToMission(3);
    EXPECT_EQ(game().numInfoTank, 2);
    EXPECT_EQ(game().imgTankMode2->sprite(), game().imgTanks[2]);
    EXPECT_EQ(textAt(*game().screenMission, "txtLevelTank"), "Level 1");
}

// The tank browser's arrows stand clear of the panels beside them on both screens that show it.
TEST_F(Menu, TheTankArrowsKeepClearOfTheirNeighbours) {
    constexpr float kClearance = 20.0f;  // screen pixels
    auto rectOf = [](GameObject& o) { return rectTransformOf(o).screenRect(); };
    openMenu();
    game().ClickMode1();
    frames(60);
    const Rect next = rectOf(*game().nextMode1);
    const Rect stats = rectOf(game().bloodSlider->transform().parent()->gameObject());
    EXPECT_GE(stats.min.x - (next.min.x + next.size.x), kClearance) << "deathmatch: > and the statistics";

    game().ClickMode2();
    game().NextToMission(0);
    frames(60);
    const Rect pre = rectOf(*game().preMode2);
    const Rect missions = rectOf(game().contentMissions->transform().parent()->gameObject());
    EXPECT_GE(pre.min.x - (missions.min.x + missions.size.x), kClearance) << "campaign: < and the missions";
}

// ---------------------------------------------------------------------------------------------
// Navigation
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, ScreensSlideInOverHalfASecond) {
    openMenu();
    game().ClickMode1();
    frames(15);
    const glm::vec2 halfway = rectTransformOf(*game().mode1).anchoredPosition();
    EXPECT_GT(halfway.x, 0.0f);
    EXPECT_LT(halfway.x, MenuScreenTable::row(MenuScreen::Deathmatch).away.x);
    frames(16);
    EXPECT_EQ(rectTransformOf(*game().mode1).anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(Menu, BackToHomeHidesTheOldScreenHalfASecondLater) {
    openMenu();
    game().ClickShop();
    frames(40);
    game().BackToHome();
    EXPECT_TRUE(visible(game().home));
    EXPECT_TRUE(visible(game().shop)) << "still sliding away";
    frames(29);
    EXPECT_TRUE(visible(game().shop));
    frames(2);
    EXPECT_FALSE(visible(game().shop));
    EXPECT_TRUE(visible(game().general));
}

TEST_F(Menu, AStepTakenBeforeTheDelayedCleanUpIsNotUndoneByIt) {
    openMenu();
    game().ClickMode1();
    frames(40);
    game().BackToHome();
    frames(10);
    game().ClickMode2();
    frames(40);
    EXPECT_TRUE(visible(game().mode2)) << "the clean-up of the way home was cancelled";
    EXPECT_FALSE(visible(game().general));
    EXPECT_EQ(rectTransformOf(*game().mode2).anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(Menu, TheShopsAndTheInventoryAreCalledWhenTheirScreensOpen) {
    openMenu();
    game().ViewVideo();  // leaves the free chest's panel open
    game().BackToHome();
    frames(31);
    game().ClickShop();
    EXPECT_TRUE(visible(game().shop));
    EXPECT_TRUE(visible(game().general)) << "the counters stay in view over the shops";
    EXPECT_TRUE(Shop::Instance()->showChest->activeSelf()) << "the shop's interface was reset";
    EXPECT_FALSE(Shop::Instance()->yourReward->activeSelf());
    EXPECT_EQ(CountDownTimeBuy::Instance()->timerCalls, 2);
    game().ClickInventory();
    EXPECT_FALSE(visible(game().shop));
    EXPECT_EQ(Inventory::Instance()->shownPage, 0);
    game().ClickShopCard();
    EXPECT_EQ(ShopCard::Instance()->listsBuilt, 1);
    game().ClickShopMoney();
    EXPECT_EQ(ShopMoney::Instance()->listsBuilt, 1);
    EXPECT_TRUE(visible(game().shopMoney));
    EXPECT_FALSE(visible(game().shopCard));
}

TEST_F(Menu, EveryScreenStillToComeHasAWayBack) {
    openMenu();
    for (const char* screen : {"Shop", "Inventory", "ShopCard", "ShopMoney"}) {
        SCOPED_TRACE(screen);
        if (std::string(screen) == "Shop") game().ClickShop();
        if (std::string(screen) == "Inventory") game().ClickInventory();
        if (std::string(screen) == "ShopCard") game().ClickShopCard();
        if (std::string(screen) == "ShopMoney") game().ClickShopMoney();
        frames(31);
        GameObject* back = menuObject(std::string("Menu/") + screen + "/BtnBack");
        ASSERT_NE(back, nullptr);
        tap(*back);
        frames(31);
        EXPECT_FALSE(visible(game().shop) || visible(game().inventory) || visible(game().shopCard) ||
                     visible(game().shopMoney));
        EXPECT_TRUE(visible(game().home));
    }
}

// Escape, backspace and a controller's B all go back one screen; on the home screen they ask.
TEST_F(Menu, BackGoesOneScreenUpAndAsksBeforeQuitting) {
    openMenu();
    game().ClickMode2();
    GeneralScript::numSelectMaps = 2;
    game().SelectMaps();
    game().NextToMission(23);
    engine->onBackRequested();
    EXPECT_TRUE(visible(game().screenLevel));
    engine->onBackRequested();
    EXPECT_TRUE(visible(game().screenMap));
    engine->onBackRequested();
    frames(31);
    EXPECT_TRUE(visible(game().home));
    EXPECT_FALSE(visible(game().mode2));
    engine->onBackRequested();
    EXPECT_TRUE(visible(game().confirmQuit));
    EXPECT_FALSE(engine->quitRequested);
    engine->onBackRequested();
    EXPECT_FALSE(visible(game().confirmQuit)) << "back again keeps playing";
    game().AskQuit();
    game().ConfirmQuit();
    EXPECT_TRUE(engine->quitRequested);
}

// ---------------------------------------------------------------------------------------------
// Counters, attention animation
// ---------------------------------------------------------------------------------------------
TEST_F(Menu, TheCountersShowTheStoredBalances) {
    freshEngine();
    prefs->setFloat("money", 1500);
    prefs->setFloat("card", 12345678);
    openMenu();
    Transform& bar = game().general->transform();
    EXPECT_EQ(bar.child(0)->child(0)->gameObject().getComponent<Text>()->text(), "1.234568E+07");
    EXPECT_EQ(bar.child(1)->child(0)->gameObject().getComponent<Text>()->text(), "1500");
    GeneralScript::SaveMoney(250, true);
    frames(1);
    EXPECT_EQ(bar.child(1)->child(0)->gameObject().getComponent<Text>()->text(), "1750");
}

TEST_F(Menu, TheDeathmatchButtonPulsesFromTwoToTwoPointNineSecondsOfEachCycle) {
    openMenu();
    Animation* pulse = menuObject("Menu/Home/btnMode1")->transform().child(1)->gameObject().getComponent<Animation>();
    ASSERT_NE(pulse, nullptr);
    std::vector<bool> playing;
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
    freshEngine();
    openMenu();
    EXPECT_FALSE(GeneralScript::onOffMusic);
    EXPECT_FALSE(GeneralScript::onOffSound);
    EXPECT_FALSE(game().musicBackGround->isPlaying());
    EXPECT_TRUE(game().btnSettingSound->transform().child(0)->gameObject().activeSelf()) << "the off look";
}

TEST_F(Menu, ABattlesSilencedEffectsDoNotOutliveItInTheMenu) {
    openMenu();
    GeneralScript::onOffSound = false;  // a deathmatch result switches the effects off for a while
    GeneralScript::onOffMusic = false;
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
        g.levelInfor[1].isLock = true;
        g.levelInfor[0].arrStar = {1, 1, 0};
    });
    openMenu();
    const std::string before = fileText(progress().path());
    engine->input().pressKey("space");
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
    tap(*reset);
    ASSERT_TRUE(visible(game().confirmReset));
    Text* says = game().confirmReset->transform().find("Box")->find("Body")->gameObject().getComponent<Text>();
    for (const char* lost : {"stars", "unlocks", "upgrade", "coins", "cards"})
        EXPECT_NE(says->text().find(lost), std::string::npos) << lost;
    game().CancelResetProgress();
    EXPECT_FLOAT_EQ(prefs->getFloat("money"), 500);
    gameInfor kept;
    ASSERT_TRUE(progress().read(kept));
    EXPECT_TRUE(kept.levelInfor[1].isLock) << "cancel keeps the progress";
}

TEST_F(Menu, AfterAResetTheGridCountersAndTankPanelShowTheResetState) {
    freshEngine();
    prefs->setFloat("money", 500);
    prefs->setFloat("card", 7);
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
    EXPECT_EQ(now, DefaultProgress::record());
    Transform& bar = game().general->transform();
    EXPECT_EQ(bar.child(1)->child(0)->gameObject().getComponent<Text>()->text(), "0");
    game().BackToLevel();
    for (int level = 0; level < 70; ++level) {
        GameObject& b = levelButton(level);
        EXPECT_EQ(b.getComponent<Button>()->interactable(), level == 0) << level;
        EXPECT_FALSE(b.transform().find("grStar")->child(0)->child(1)->gameObject().activeSelf()) << level;
    }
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
    EXPECT_EQ(KIVBridge::Instance()->rewardedRequested, 1);
    EXPECT_FALSE(visible(game().shop)) << "no advert network: the video never completes";
    game().ViewVideo();
    EXPECT_TRUE(visible(game().shop));
    EXPECT_TRUE(Shop::Instance()->checkViewVideo);
    EXPECT_TRUE(Shop::Instance()->yourReward->activeSelf()) << "the first chest opens";
}

} // namespace
} // namespace ta
