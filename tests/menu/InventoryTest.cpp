// The inventory in the start scene: the entries' texts and buttons by the upgrade rule, the info
// panels and the press they bind, the 3 s pending press re-checked and written once, presses that
// survive the screen going, the opening of items not owned, and the skill pages.
#include "MenuFixture.h"
#include "menu/Inventory.h"
#include "menu/UpgradeRule.h"

namespace ta::testing {
namespace {

// Runs the inventory screen against a real progress file: a test writes a record, opens the menu
// on it, presses upgrade or open buttons, and reads the file back. A press first stays pending for
// 3 s, with its button disabled, and is then checked against the file again and written. Frames
// therefore have to run between a press and its result, unless the screen goes first. Texts and
// buttons are compared with the same rule: five pieces, and a level or reload that can still
// change.
constexpr int kUpgradeFrames = 181;  // just past the 3 s of a pending press
constexpr int kSlideFrames = 40;

// The helpers reach the screen through Inventory::Instance(), so openInventoryWith() has to run
// before them.
struct InventoryTest : MenuFixture {
    using Kind = Inventory::Kind;

    // A fresh run with this progress, on the inventory's tank page once it has slid in.
    void openInventoryWith(const std::function<void(gameInfor&)>& change) {
        freshEngine();
        // Written before the menu opens, so that the screen is built from this record.
        writeProgress(change);
        openMenu();
        game().ClickInventory();
        frames(kSlideFrames);
    }
    Inventory& inventory() { return *Inventory::Instance(); }
    // The id is used directly as an index, without a range check.
    GameObject& entry(Kind kind, int id) {
        const auto& entries = kind == Kind::Tank ? inventory().tankEntries() : inventory().skillEntries();
        return *entries[static_cast<size_t>(id)];
    }
    // The child is found by name, so the spelling has to match the object's exactly.
    GameObject& buttonOf(GameObject& o) { return o.transform().find("btnUpgade")->gameObject(); }
    bool enabled(GameObject& o) { return buttonOf(o).getComponent<Button>()->interactable(); }
    GameObject& info(Kind kind) {
        GameObject& page = kind == Kind::Tank ? *inventory().upgradeTank : *inventory().upgradeSkill;
        return page.transform().find("showInfo")->gameObject();
    }
    // Reads the file and not the screen's own copy, so it shows what has really been saved. A
    // failed read is only an EXPECT, since gtest's ASSERT cannot be used in a function that
    // returns a value; the test then goes on with a default record.
    gameInfor stored() {
        gameInfor g;
        EXPECT_TRUE(progress().read(g));
        return g;
    }
    void skillPage() {
        tap(*inventory().btnUpgradeSkill);
        frames(1);
    }
};

// ---------------------------------------------------------------------------------------------
// Upgrades
// ---------------------------------------------------------------------------------------------
TEST_F(InventoryTest, ATankEntryFollowsTheRuleAndAnUpgradeIsWrittenAfterThreeSeconds) {
    struct Case {
        const char* what;
        int pieces, level, cap;
        bool enabledBefore;
        int piecesAfter, levelAfter, healthGain, damageGain;
    };
    // An upgrade costs five pieces whatever the stock: 5 leaves 0 and 11 leaves 6, with one level,
    // 10 health and 5 damage gained. At the cap, twelve pieces change nothing.
    const Case cases[] = {
        {"five pieces below the cap", 5, 1, 5, true, 0, 2, 10, 5},
        {"twelve pieces at the cap", 12, 5, 5, false, 12, 5, 0, 0},
        {"four pieces", 4, 1, 5, false, 4, 1, 0, 0},
        {"eleven pieces upgrade once a press", 11, 1, 5, true, 6, 2, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test changes neither health nor damage, so the default record supplies the values
        // the gains are added to.
        const tankInfor before = DefaultProgress::record().tankInfor[0];
        openInventoryWith([&](gameInfor& g) {
            tankInfor& t = g.tankInfor[0];
            t.numPiece = c.pieces;
            t.level = c.level;
            t.maxLevel = c.cap;
        });
        EXPECT_EQ(textAt(entry(Kind::Tank, 0), "txtNumPiece"), std::to_string(c.pieces) + "/5");
        EXPECT_EQ(textAt(entry(Kind::Tank, 0), "txtLevel"), "Level " + std::to_string(c.level));
        EXPECT_EQ(enabled(entry(Kind::Tank, 0)), c.enabledBefore);
        // Tapped in the refused cases too, where the disabled button must let nothing through.
        tap(buttonOf(entry(Kind::Tank, 0)));
        EXPECT_EQ(stored().tankInfor[0].numPiece, c.pieces) << "nothing is written before the 3 s";
        if (c.enabledBefore) {
            EXPECT_TRUE(entry(Kind::Tank, 0).transform().find("anim")->gameObject().activeSelf());
            EXPECT_FALSE(enabled(entry(Kind::Tank, 0))) << "disabled while pending";
        }
        frames(kUpgradeFrames);
        const tankInfor after = stored().tankInfor[0];
        EXPECT_EQ(after.numPiece, c.piecesAfter);
        EXPECT_EQ(after.level, c.levelAfter);
        EXPECT_EQ(after.blood, before.blood + c.healthGain);
        EXPECT_EQ(after.damage, before.damage + c.damageGain);
        // The entry gets one more frame to show what was written.
        frames(1);
        EXPECT_EQ(textAt(entry(Kind::Tank, 0), "txtNumPiece"), std::to_string(c.piecesAfter) + "/5");
        // Six pieces at level 2 of 5 allow another upgrade, so the button comes back; with none
        // left it stays off.
        EXPECT_EQ(enabled(entry(Kind::Tank, 0)), c.piecesAfter >= 5 && c.levelAfter < c.cap);
    }
}

TEST_F(InventoryTest, ASkillUpgradeTakesFivePiecesAndOneSecondOfReload) {
    struct Case {
        const char* what;
        int skill, pieces, coolDown;
        bool enabledBefore;
        int piecesAfter, coolDownAfter, levelGain;
    };
    // Nine pieces and a reload of 7 s become four pieces and 6 s. A reload of 1 s is the floor:
    // the press is refused and the pieces are kept.
    const Case cases[] = {
        {"nine pieces", 3, 9, 7, true, 4, 6, 1},
        {"a reload of one second cannot drop", 0, 9, 1, false, 9, 1, 0},
        {"a reload of two seconds drops to one", 5, 5, 2, true, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openInventoryWith([&](gameInfor& g) {
            g.skillInfor[static_cast<size_t>(c.skill)].numPiece = c.pieces;
            g.skillInfor[static_cast<size_t>(c.skill)].coolDown = c.coolDown;
        });
        skillPage();
        GameObject& e = entry(Kind::Skill, c.skill);
        EXPECT_EQ(textAt(e, "txtNumPiece"), std::to_string(c.pieces) + "/5");
        EXPECT_EQ(enabled(e), c.enabledBefore);
        // Called directly and not by a tap, so the refused case tests the action itself and not
        // just the disabled button.
        inventory().ActionUpgradeSkill(c.skill);
        frames(kUpgradeFrames);
        const skillInfor after = stored().skillInfor[static_cast<size_t>(c.skill)];
        EXPECT_EQ(after.numPiece, c.piecesAfter);
        EXPECT_EQ(after.coolDown, c.coolDownAfter);
        EXPECT_EQ(after.level, DefaultProgress::record().skillInfor[static_cast<size_t>(c.skill)].level + c.levelGain);
        // Unlike a tank's upgrade, a skill's leaves the damage as it was.
        EXPECT_EQ(after.damage, DefaultProgress::record().skillInfor[static_cast<size_t>(c.skill)].damage);
        frames(1);
        // Off in all three cases: four pieces are too few, a reload of 1 s is at its floor, and
        // the last case has spent all its pieces.
        EXPECT_FALSE(enabled(entry(Kind::Skill, c.skill)));
    }
}

TEST_F(InventoryTest, TheSkillInfoPanelUpgradesTheSkillItShowsOnce) {
    openInventoryWith([](gameInfor& g) {
        for (int n : {3, 7}) {
            // Despite its name, isLock set to true means that the item is owned; without it the
            // button would offer to open the skill.
            g.skillInfor[static_cast<size_t>(n)].isLock = true;
            g.skillInfor[static_cast<size_t>(n)].numPiece = 10;
        }
    });
    skillPage();
    inventory().ShowInfoSkill(3);
    // The panel's button is bound anew for skill 7. If the binding for skill 3 stayed, one press
    // would charge both.
    inventory().ShowInfoSkill(7);
    EXPECT_EQ(textAt(info(Kind::Skill), "txtNum"), "10/5");
    GameObject& button = buttonOf(info(Kind::Skill));
    ASSERT_TRUE(button.getComponent<Button>()->interactable());
    button.getComponent<Button>()->onClick().invoke();
    EXPECT_FALSE(button.getComponent<Button>()->interactable()) << "disabled at the press";
    // invoke() bypasses the disabled state, so the pending press itself has to block this one;
    // otherwise the ten pieces would drop to 0 and not 5.
    button.getComponent<Button>()->onClick().invoke();  // a second press while pending
    frames(kUpgradeFrames);
    EXPECT_EQ(stored().skillInfor[7].numPiece, 5);
    EXPECT_EQ(stored().skillInfor[3].numPiece, 10);
    EXPECT_EQ(textAt(info(Kind::Skill), "txtNum"), "5/5") << "the panel shows the write";
    EXPECT_TRUE(button.getComponent<Button>()->interactable()) << "five pieces left: the rule allows another";
}

TEST_F(InventoryTest, PressesOnTwoTanksWithinThreeSecondsUpgradeEachOnce) {
    openInventoryWith([](gameInfor& g) {
        for (int t : {2, 5}) {
            g.tankInfor[static_cast<size_t>(t)].isLock = true;
            g.tankInfor[static_cast<size_t>(t)].numPiece = 5;
        }
    });
    tap(buttonOf(entry(Kind::Tank, 2)));
    // The second press comes one second into the first one's wait, so both are pending together. A
    // single slot for the pending press would lose one of them.
    frames(60);
    tap(buttonOf(entry(Kind::Tank, 5)));
    // Counted from the second press, so the first, due a second earlier, is written by then too.
    frames(kUpgradeFrames);
    for (int t : {2, 5}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(stored().tankInfor[static_cast<size_t>(t)].numPiece, 0);
        EXPECT_EQ(stored().tankInfor[static_cast<size_t>(t)].level, DefaultProgress::record().tankInfor[0].level + 1);
    }
}

// The 3 s are a look: whatever ends the screen first, the press is in the file.
TEST_F(InventoryTest, APendingPressIsWrittenWhenTheScreenGoes) {
    struct Case {
        const char* what;
        std::function<void(InventoryTest&)> leave;
    };
    // Sliding home takes 40 frames, far short of the 180 of the wait, so the write has to come
    // from leaving. After the quit there is no engine at all, and the file is all that can be
    // checked.
    const Case cases[] = {
        {"the back control", [](InventoryTest& t) { t.game().BackToHome(); t.frames(kSlideFrames); }},
        {"the game quits", [](InventoryTest& t) { t.engine.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openInventoryWith([](gameInfor& g) { g.tankInfor[0].numPiece = 5; });
        inventory().ActionUpgradeTank(0);
        c.leave(*this);
        const tankInfor after = stored().tankInfor[0];
        EXPECT_EQ(after.numPiece, 0);
        EXPECT_EQ(after.level, DefaultProgress::record().tankInfor[0].level + 1);
    }
}

TEST_F(InventoryTest, AnUpgradeChecksTheFileAgainAndRefusesWhatNoLongerHolds) {
    openInventoryWith([](gameInfor& g) { g.tankInfor[0].numPiece = 5; });
    inventory().ActionUpgradeTank(0);
    // At the press there were five pieces, and now the file holds three. The write has to go by
    // the file: relying on the earlier check would take five from three.
    writeProgress([](gameInfor& g) { g.tankInfor[0].numPiece = 3; });  // spent elsewhere meanwhile
    frames(kUpgradeFrames);
    EXPECT_EQ(inventory().lastResult(), UpgradeRule::Refusal::Pieces);
    EXPECT_EQ(stored().tankInfor[0].numPiece, 3);
    EXPECT_EQ(stored().tankInfor[0].level, DefaultProgress::record().tankInfor[0].level);
}

TEST_F(InventoryTest, AnUnreadableFileAppliesNothing) {
    openInventoryWith([](gameInfor& g) { g.tankInfor[0].numPiece = 5; });
    inventory().ActionUpgradeTank(0);
    // Removed while the press is pending, so the second check finds nothing to read. Saving a
    // default record in its place would wipe the player's progress.
    std::filesystem::remove(progress().path());
    frames(kUpgradeFrames);
    EXPECT_EQ(inventory().lastResult(), UpgradeRule::Refusal::Read);
    EXPECT_FALSE(progress().exists()) << "no default record written in its place";
}

TEST_F(InventoryTest, RecordsWithAnIdOutOfRangeAreSkipped) {
    // This is an eleventh tank whose id has no slot among the ten entries.
    openInventoryWith([](gameInfor& g) { g.tankInfor.push_back(tankInfor{42, 1, 100, 10, true, 9, 5}); });
    EXPECT_EQ(inventory().tankEntries().size(), 10u);
    // The id has to be refused before it is used as an index, because the entries end at 9.
    EXPECT_EQ(inventory().press(Kind::Tank, 42), UpgradeRule::Refusal::Index);
}

// ---------------------------------------------------------------------------------------------
// Opening items not owned
// ---------------------------------------------------------------------------------------------
TEST_F(InventoryTest, AnItemNotOwnedOffersOpenWithFivePieces) {
    struct Case {
        const char* what;
        Kind kind;
        int id, pieces;
        const char* caption;
        bool enabled;
    };
    // The items here are not owned in the default record. Five pieces or more change the caption
    // to OPEN; with four the button stays a disabled UPGRADE.
    const Case cases[] = {
        {"a locked tank with five pieces", Kind::Tank, 4, 5, "OPEN", true},
        {"a locked tank with four", Kind::Tank, 4, 4, "UPGRADE", false},
        {"a locked skill with five pieces", Kind::Skill, 8, 6, "OPEN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openInventoryWith([&](gameInfor& g) {
            if (c.kind == Kind::Tank) g.tankInfor[static_cast<size_t>(c.id)].numPiece = c.pieces;
            else g.skillInfor[static_cast<size_t>(c.id)].numPiece = c.pieces;
        });
        if (c.kind == Kind::Skill) skillPage();
        // The list entry and the info panel have to agree, so both go through the same checks.
        for (GameObject* shown : {&entry(c.kind, c.id), &info(c.kind)}) {
            // The panel shows nothing about this item until it is asked to, so it is filled just
            // before its turn.
            if (shown == &info(c.kind)) {
                if (c.kind == Kind::Tank) inventory().ShowInfoTank(c.id);
                else inventory().ShowInfoSkill(c.id);
            }
            EXPECT_EQ(textAt(buttonOf(*shown), "Caption"), c.caption);
            EXPECT_EQ(enabled(*shown), c.enabled);
        }
    }
}

TEST_F(InventoryTest, AnOpenedTankCanBeChosenForTheNextDeathmatch) {
    openInventoryWith([](gameInfor& g) { g.tankInfor[4].numPiece = 5; });
    tap(buttonOf(entry(Kind::Tank, 4)));
    frames(kUpgradeFrames);
    const tankInfor after = stored().tankInfor[4];
    EXPECT_TRUE(after.isLock);
    EXPECT_EQ(after.numPiece, 0);
    // Opening costs the same five pieces but leaves the level alone; just the ownership flag
    // changes.
    EXPECT_EQ(after.level, DefaultProgress::record().tankInfor[4].level) << "opening is not an upgrade";
    // Choosing a tank starts from the home screen, so the inventory has to slide away first.
    game().BackToHome();
    frames(kSlideFrames);
    game().ClickMode1();
    frames(1);
    bool chosen = false;
    // Ten steps go once round the ten tanks. Tank 4 counts as chosen when it is shown, stored in
    // chooseTanks and playable, all at the same moment.
    for (int i = 0; i < 10 && !chosen; ++i) {
        chosen = game().numInfoTank == 4 && GeneralScript::chooseTanks == 4 && game().playMode1->interactable();
        // Runs once more after a match too, which does no harm since `chosen` already holds the
        // result.
        game().Next();
    }
    EXPECT_TRUE(chosen);
}

// ---------------------------------------------------------------------------------------------
// Tabs and pages
// ---------------------------------------------------------------------------------------------
TEST_F(InventoryTest, TheTabsShowOnePageAndTheArrowsStayWithinTwoPages) {
    openInventoryWith([](gameInfor&) {});
    EXPECT_TRUE(visible(inventory().upgradeTank));
    EXPECT_FALSE(visible(inventory().upgradeSkill));
    EXPECT_EQ(inventory().tankEntries().size(), 10u);
    skillPage();
    EXPECT_FALSE(visible(inventory().upgradeTank));
    EXPECT_TRUE(visible(inventory().upgradeSkill));
    EXPECT_EQ(inventory().skillEntries().size(), 20u);
    // The second child of a tab button is its marker, active on the selected tab and off on the
    // other.
    EXPECT_TRUE(inventory().btnUpgradeSkill->transform().child(1)->gameObject().activeSelf());
    EXPECT_FALSE(inventory().btnUpgradeTank->transform().child(1)->gameObject().activeSelf());
    struct Step {
        void (Inventory::*op)();
        int page;
        float x;
    };
    // The first step back on page 1 and the second step forward on page 2 must change nothing,
    // neither the number nor the content's position.
    for (const Step& s : {Step{&Inventory::clickPre, 1, Inventory::kPage1X}, Step{&Inventory::clickNext, 2, Inventory::kPage2X},
                          Step{&Inventory::clickNext, 2, Inventory::kPage2X}, Step{&Inventory::clickPre, 1, Inventory::kPage1X}}) {
        (inventory().*s.op)();
        EXPECT_EQ(inventory().numPage, s.page);
        EXPECT_FLOAT_EQ(inventory().contentUpgradeSkill->transform().localPosition().x, s.x);
    }
}

TEST_F(InventoryTest, TheHighlightMarksThePiecesTheBronzeChestDoesNotPay) {
    openInventoryWith([](gameInfor&) {});
    // The highlight is the first child of imgPiece and is looked up afresh for each id.
    auto highlight = [&](Kind kind, int id) {
        return entry(kind, id).transform().find("imgPiece")->child(0)->gameObject().activeSelf();
    };
    // Tanks 0 to 3 are the ones the bronze chest pays, so the mark starts at 4.
    for (int t = 0; t < 10; ++t) EXPECT_EQ(highlight(Kind::Tank, t), t >= 4) << "tank " << t;
    skillPage();
    for (int n = 0; n < 20; ++n) {
        // These eight skills repeat the bronze chest's choice by hand, so a change to that table
        // has to be made here as well.
        const bool plain = n == 0 || n == 1 || n == 2 || n == 6 || n == 9 || n == 14 || n == 15 || n == 17;
        EXPECT_EQ(highlight(Kind::Skill, n), !plain) << "skill " << n;
    }
}

} // namespace
} // namespace ta::testing
