// The tank browser of the deathmatch and mission screens: never a locked tank for the battle, the
// shown tank's statistics, the mission screen's tank, and arrows clear of the panels beside them.
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

// The tests compare two numbers: numInfoTank, the tank on view, and chooseTanks, the tank the
// battle will use. They agree on an open tank and part when the player looks at a locked one.
struct TankBrowserTest : testing::MenuFixture {};

TEST_F(TankBrowserTest, TheBrowserNeverSelectsALockedTank) {
    freshEngine();
    writeProgress([](gameInfor& g) {
        // isLock = true marks an open tank, so 0, 2 and 5 are open and there are locked ones
        // between and after them.
        for (tankInfor& t : g.tankInfor) t.isLock = t.id == 0 || t.id == 2 || t.id == 5;
    });
    openMenu();
    game().ClickMode1();
    std::vector<int> chosen;
    // Run after every step in both directions. On an open tank both numbers must match; on a
    // locked one such as 3 the picture still changes, but the choice must not follow, play is
    // disabled and the lock is shown.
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
        // A locked tank stays visible but dimmed, with an alpha of 100/255, about 0.39.
        EXPECT_FLOAT_EQ(game().imgTankMode1->color().a, open ? 1.0f : 100.0f / 255.0f);
        EXPECT_EQ(game().imgTankMode1->sprite(), game().imgTanks[static_cast<size_t>(shown)]);
    };
    // There are ten tanks, so nine steps reach tank 9 and the tenth must leave it there instead of
    // wrapping round. The way back tests the same at tank 0.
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

TEST_F(TankBrowserTest, TheTankPanelShowsTheShownTanksStatistics) {
    freshEngine();
    // An unusual health value proves that the panel reads the stored record and not the default
    // one.
    writeProgress([](gameInfor& g) { g.tankInfor[2].blood = 777; });
    openMenu();
    game().ClickMode1();
    game().Next();
    game().Next();
    EXPECT_EQ(GeneralScript::bloodTanker, 777);
    EXPECT_EQ(GeneralScript::launchForceTanker, 10);
    EXPECT_EQ(GeneralScript::damageTanker, DefaultProgress::record().tankInfor[2].damage);
    // The slider takes the raw number against its maximum, not a fraction: 777 of 1000.
    EXPECT_FLOAT_EQ(game().bloodSlider->value(), 777);
    EXPECT_FLOAT_EQ(game().bloodSlider->maxValue(), 1000);
    EXPECT_FLOAT_EQ(game().damageSlider->maxValue(), 250);
    EXPECT_FLOAT_EQ(game().launchForceSlider->maxValue(), 20);
}

TEST_F(TankBrowserTest, TheMissionScreenShowsTheTankTheBattleWillUse) {
    openMenu();
    game().ClickMode2();
    // Set after ClickMode2 and before NextToMission, because the mission screen has to take the
    // shown tank from this choice as it opens.
    GeneralScript::chooseTanks = 2;  // chosen on the mission screen of another level
    game().NextToMission(3);
    EXPECT_EQ(game().numInfoTank, 2);
    EXPECT_EQ(game().imgTankMode2->sprite(), game().imgTanks[2]);
    EXPECT_EQ(textAt(*game().screenMission, "txtLevelTank"), "Level 1");
}

// The tank browser's arrows stand clear of the panels beside them on both screens that show it.
TEST_F(TankBrowserTest, TheTankArrowsKeepClearOfTheirNeighbours) {
    constexpr float kClearance = 20.0f;  // screen pixels
    auto rectOf = [](GameObject& o) { return rectTransformOf(o).screenRect(); };
    openMenu();
    game().ClickMode1();
    frames(60);
    const Rect next = rectOf(*game().nextMode1);
    const Rect stats = rectOf(game().bloodSlider->transform().parent()->gameObject());
    // The gap runs from the arrow's right edge, min.x + size.x, to the panel's left edge. An arrow
    // ending at 150 beside a panel starting at 165 leaves 15 and fails; an overlap gives a
    // negative gap and fails too.
    EXPECT_GE(stats.min.x - (next.min.x + next.size.x), kClearance) << "deathmatch: > and the statistics";

    game().ClickMode2();
    game().NextToMission(0);
    frames(60);
    const Rect pre = rectOf(*game().preMode2);
    const Rect missions = rectOf(game().contentMissions->transform().parent()->gameObject());
    // The mirrored case: here the panel is on the left, so its right edge is taken from the
    // arrow's left edge.
    EXPECT_GE(pre.min.x - (missions.min.x + missions.size.x), kClearance) << "campaign: < and the missions";
}

} // namespace
} // namespace ta

namespace ta {
namespace {

// Each tank shown carries its name, its bars their numbers, and a locked one says how it opens;
// on the deathmatch screen and on the mission screen alike.
TEST_F(TankBrowserTest, NamesNumbersAndHowALockedTankOpens) {
    freshEngine();
    writeProgress([](gameInfor& g) {
        // Tanks 0 and 1 are open and the rest locked. Tank 2 holds 3 pieces of the 5 it needs,
        // which gives the hint its "(3/5 pieces)".
        for (tankInfor& t : g.tankInfor) t.isLock = t.id < 2;
        g.tankInfor[1].blood = 640;
        g.tankInfor[2].numPiece = 3;
    });
    openMenu();
    ASSERT_EQ(game().nameTanks.size(), 10u);
    struct Case {
        int tank;
        bool locked;
        std::string pieces;  // in the locked hint
    };
    // The loop below only steps forward, so the cases must stay in ascending order and each screen
    // has to start with tank 0 on view.
    const Case cases[] = {{0, false, ""}, {1, false, ""}, {2, true, "(3/5 pieces)"}};
    for (bool missionScreen : {false, true}) {
        if (missionScreen) {
            game().ClickMode2();
            game().NextToMission(0);
        } else {
            game().ClickMode1();
        }
        GameObject& screen = missionScreen ? *game().screenMission : *game().mode1;
        for (const Case& c : cases) {
            SCOPED_TRACE((missionScreen ? "mission screen, tank " : "deathmatch screen, tank ") + std::to_string(c.tank));
            while (game().numInfoTank < c.tank) game().Next();
            const std::string name = game().nameTanks[static_cast<size_t>(c.tank)];
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(textAt(screen, TankBrowser::kTankName), name);
            // The hint is looked up for open tanks too: the object has to exist at all times and
            // is only switched on or off.
            Transform* hint = screen.transform().find(TankBrowser::kLockedHint);
            ASSERT_NE(hint, nullptr);
            EXPECT_EQ(hint->gameObject().activeSelf(), c.locked);
            if (c.locked) {
                const std::string text = textAt(screen, TankBrowser::kLockedHint);
                EXPECT_NE(text.find("OPEN"), std::string::npos) << text;
                EXPECT_NE(text.find("INVENTORY"), std::string::npos) << text;
                EXPECT_NE(text.find(c.pieces), std::string::npos) << text;
            }
            if (!missionScreen) {
                const std::string health = std::to_string(GeneralScript::bloodTanker);
                EXPECT_EQ(game().bloodSlider->transform().find(TankBrowser::kBarValue)->gameObject().getComponent<Text>()->text(),
                          health);
                EXPECT_EQ(game().damageSlider->transform().find(TankBrowser::kBarValue)->gameObject().getComponent<Text>()->text(),
                          std::to_string(GeneralScript::damageTanker));
                // The bar is compared with bloodTanker above; this ties that number to the stored
                // 640, so the two cannot merely agree on a wrong value.
                if (c.tank == 1) {
                    EXPECT_EQ(health, "640");
                }
            }
        }
    }
    // Guards against one placeholder name being given to every tank, which the comparisons above
    // would accept.
    EXPECT_NE(game().nameTanks[0], game().nameTanks[1]);
}

} // namespace
} // namespace ta
