// The skill choice panel: which items it lays out and in what order, picking and unpicking into the
// shared slots, the pages, the slot pictures, the chosen tank and the countdown; and the bullet
// picker beside it.
#include "player/ChooseSkills.h"

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "state/DefaultProgress.h"
#include "content/GameContent.h"
#include "content/SkillChoicePanel.h"
#include "content/SkillNames.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ChooseBullets.h"
#include "player/ItemSkill.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

// Builds the real skill panel and bullet picker in an engine without a window, works them through
// button clicks or direct calls, and reads the outcome from the static choices in GeneralScript
// and from the state of the panel's child objects. Each panel test first calls build, which writes
// a progress file into a temporary folder, creates the panel and runs one frame. Because the
// choices are static they outlive a panel and even a test, so the fixture restores them before and
// after each test.
constexpr double kFrame = 1.0 / 60.0;

class ChooseSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        GameContent::registerAll(engine);
        engine.service<EventSystem>();
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    // The panel as a battle scene builds it, over a progress file that owns exactly `owned`.
    ChooseSkills& build(const std::vector<int>& owned) {
        // Despite its name, isLock is set to true for an owned skill and false for the others.
        // Only membership in `owned` counts; its order is lost, so {3, 11, 17, 0} and {0, 3, 11,
        // 17} write the same file.
        gameInfor game = DefaultProgress::record();
        for (skillInfor& s : game.skillInfor) s.isLock = std::find(owned.begin(), owned.end(), s.id) != owned.end();
        EXPECT_TRUE(ProgressFile(folder.path()).write(game));
        GameObject* root = engine.createObject("MainGame");
        canvas = SkillChoicePanel::build(engine, root->transform(), 5.0f);
        // One frame runs before the panel is handed out, so tests see it after its start-up; it
        // also takes 1/60 s of game time.
        engine.frame(kFrame);
        return *canvas->getComponent<ChooseSkills>();
    }
    // The items in panel order: page 1's ten, then page 2's.
    std::vector<ItemSkill*> items(ChooseSkills& panel) const {
        std::vector<ItemSkill*> out;
        for (Transform* page : panel.cntSkills->transform().children())
            for (Transform* item : page->children()) out.push_back(item->gameObject().getComponent<ItemSkill>());
        return out;
    }
    // Reads the child's own active flag, so an inactive parent makes no difference. The child must
    // exist, as the result of find is used unchecked.
    static bool shown(ItemSkill& item, const char* child) { return item.transform().find(child)->gameObject().activeSelf(); }
    // The three shared slots in order; -1 stands for an empty one.
    static std::array<int, 3> slots() {
        return {GeneralScript::chooseSkill1, GeneralScript::chooseSkill2, GeneralScript::chooseSkill3};
    }

    // Must stay declared before the engine: the engine's initialiser reads its path, and reverse
    // destruction then ends the engine before the folder.
    testing::TempFolder folder;
    Engine engine{[&] { EngineConfig c; c.dataFolder = folder.path(); return c; }()};
    // Null until build runs; the pick test relies on that to know whether an earlier panel has to
    // be destroyed.
    GameObject* canvas = nullptr;
};

TEST_F(ChooseSkillsTest, OwnedSkillsComeFirstAndLockedOnesAfterNotPickable) {
    ChooseSkills& panel = build({3, 11, 17, 0});
    const std::vector<ItemSkill*> all = items(panel);
    ASSERT_EQ(all.size(), 20u);
    ASSERT_EQ(panel.cntSkills->transform().childCount(), 2) << "two pages";
    for (Transform* page : panel.cntSkills->transform().children()) EXPECT_EQ(page->childCount(), 10);
    const std::vector<int> firstFour{all[0]->idSkill, all[1]->idSkill, all[2]->idSkill, all[3]->idSkill};
    EXPECT_EQ(firstFour, (std::vector<int>{0, 3, 11, 17})) << "owned skills in file order";
    // The 16 locked skills follow in file order as well. Skill 0 is owned, so they begin with 1,
    // and they end with 19.
    EXPECT_EQ(all[4]->idSkill, 1);
    EXPECT_EQ(all[19]->idSkill, 19);
    for (size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(k);
        ItemSkill& item = *all[k];
        const bool owned = k < 4;
        EXPECT_EQ(shown(item, "lock"), !owned);
        EXPECT_EQ(item.getComponent<Button>()->interactable(), owned);
        EXPECT_FALSE(shown(item, "tick"));
        EXPECT_EQ(item.transform().find("untick")->gameObject().getComponent<Image>()->sprite(),
                  panel.imgSkill[static_cast<size_t>(item.idSkill)]);
        EXPECT_EQ(item.transform().find("name")->gameObject().getComponent<Text>()->text(), kSkillNames[static_cast<size_t>(item.idSkill)]);
        EXPECT_EQ(item.transform().find("info")->gameObject().getComponent<Text>()->text(), kSkillTexts[static_cast<size_t>(item.idSkill)]);
    }
    // A locked item: its button ignores the press, and a direct pick is refused too.
    all[4]->getComponent<Button>()->click();
    panel.PickSkills(1);
    EXPECT_EQ(slots(), (std::array<int, 3>{-1, -1, -1}));
}

// `picks` are skill ids clicked in order, `slots` the shared slots expected afterwards, and
// `ticked` the expected numSkills.
struct PickCase {
    const char* name;
    std::vector<int> picks;
    std::array<int, 3> slots;
    int ticked;
};

TEST_F(ChooseSkillsTest, PicksFillTheFirstEmptySlotAndUnpicksEmptyTheirs) {
    // In the second case 0, 2, 3 fill the slots, the second click on 2 leaves {0, -1, 3}, and 5
    // takes that first gap, giving {0, 5, 3}. The last case shows that later picks do not move up:
    // 2 stays in the second slot after 0 is removed.
    const PickCase cases[] = {
        {"three picks fill the slots in order", {0, 2, 3}, {0, 2, 3}, 3},
        {"unpicking B empties slot 2, and D goes there", {0, 2, 3, 2, 5}, {0, 5, 3}, 3},
        {"a fourth pick is ignored", {0, 2, 3, 5}, {0, 2, 3}, 3},
        {"picking twice is unpicking", {5, 5}, {-1, -1, -1}, 0},
        {"unpicking the first leaves a hole", {0, 2, 0}, {-1, 2, -1}, 1},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's picks are still in the static slots, so they are emptied before the
        // next panel is built.
        GeneralScript::chooseSkill1 = GeneralScript::chooseSkill2 = GeneralScript::chooseSkill3 = -1;
        if (canvas) engine.destroy(canvas);
        ChooseSkills& panel = build({0, 2, 3, 5});
        // Through the items' own buttons, as a finger picks them.
        for (int id : c.picks) panel.findItem(id)->getComponent<Button>()->click();
        EXPECT_EQ(slots(), c.slots);
        EXPECT_EQ(panel.numSkills, c.ticked);
        for (int id : {0, 2, 3, 5}) {
            ItemSkill& item = *panel.findItem(id);
            // An emptied slot holds -1, which matches none of the four ids, so an unpicked skill
            // must have lost both its status and its tick.
            const bool inSlot = std::find(c.slots.begin(), c.slots.end(), id) != c.slots.end();
            EXPECT_EQ(item.status, inSlot) << id;
            EXPECT_EQ(shown(item, "tick"), inSlot) << id;
        }
    }
}

TEST_F(ChooseSkillsTest, TheSlotPicturesShowTheChosenSkills) {
    ChooseSkills& panel = build({0, 2, 3, 5});
    // Slot `slot` holds its picture object as child 0; that object, not the slot itself, is
    // switched on and off.
    auto picture = [&](int slot) { return &panel.listImgSkill->transform().child(slot)->child(0)->gameObject(); };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(picture(i)->activeSelf());
    panel.PickSkills(5);
    panel.PickSkills(2);
    EXPECT_TRUE(picture(0)->activeSelf());
    EXPECT_EQ(picture(0)->getComponent<Image>()->sprite(), panel.imgSkill[5]);
    EXPECT_EQ(picture(1)->getComponent<Image>()->sprite(), panel.imgSkill[2]);
    EXPECT_FALSE(picture(2)->activeSelf());
    // Picking 5 again unpicks it, and as it was the first pick, the first slot's picture must go.
    panel.PickSkills(5);
    EXPECT_FALSE(picture(0)->activeSelf());
}

TEST_F(ChooseSkillsTest, ThePageButtonsStayBetweenPageOneAndTwo) {
    ChooseSkills& panel = build({0, 2, 3, 5});
    // Both pages hang under this one object, and turning a page moves it between two fixed
    // positions.
    const Transform& content = panel.cntSkills->transform();
    EXPECT_EQ(panel.numPage, 1);
    panel.clickNext();
    EXPECT_EQ(panel.numPage, 2);
    EXPECT_EQ(content.localPosition(), ChooseSkills::kPage2Position);
    panel.clickNext();
    EXPECT_EQ(panel.numPage, 2);
    panel.clickPre();
    EXPECT_EQ(panel.numPage, 1);
    EXPECT_EQ(content.localPosition(), ChooseSkills::kPage1Position);
    panel.clickPre();
    EXPECT_EQ(panel.numPage, 1);
    EXPECT_EQ(panel.pageText->text(), "1 / 2");
}

TEST_F(ChooseSkillsTest, ItShowsTheChosenTankAndTheSecondsLeft) {
    // Set before build so that the panel finds the choice when it starts; the number indexes both
    // the tank pictures and the names.
    GeneralScript::chooseTanks = 3;
    ChooseSkills& panel = build({0, 2, 3});
    EXPECT_EQ(panel.showTank->sprite(), panel.imgTank[3]);
    EXPECT_EQ(panel.tankName->text(), panel.tankNames[3]);
    EXPECT_EQ(panel.countdownText->text(), "Auto pick in 5 s");
    // 150 frames are 2.5 s, leaving about half of the 5 s, and the text still has to read 3.
    for (int i = 0; i < 150; ++i) engine.frame(kFrame);
    EXPECT_EQ(panel.countdownText->text(), "Auto pick in 3 s");
    // 350 frames in all are over 5.8 s, past the end of the countdown, so this checks that the
    // text stops at 0 and does not go negative.
    for (int i = 0; i < 200; ++i) engine.frame(kFrame);
    EXPECT_EQ(panel.countdownText->text(), "Auto pick in 0 s");
}

// Fewer owned skills than items: the rest are locked, and picking what there is works.
TEST_F(ChooseSkillsTest, WithOneOwnedSkillThePanelStillWorks) {
    ChooseSkills& panel = build({7});
    EXPECT_EQ(panel.listSkillActive, std::vector<int>{7});
    // 20 skills less the one owned.
    EXPECT_EQ(panel.listSkillLock.size(), 19u);
    panel.PickSkills(7);
    EXPECT_EQ(slots(), (std::array<int, 3>{7, -1, -1}));
}

TEST_F(ChooseSkillsTest, BulletPickerMarksOneOptionAndRecordsIt) {
    GameObject* root = engine.createObject("MainGame");
    GameObject* pickerCanvas = SkillChoicePanel::buildBulletPicker(engine, root->transform());
    ChooseBullets& picker = *pickerCanvas->getComponent<ChooseBullets>();
    picker.PickOption(2);
    EXPECT_EQ(GeneralScript::chooseBullets, 2);
    const Transform& options = picker.ctnBullets->transform();
    // Child 1 of each option is its mark, and exactly the picked option may show it.
    for (int k = 0; k < options.childCount(); ++k) EXPECT_EQ(options.child(k)->child(1)->gameObject().activeSelf(), k == 2);
    // A second pick has to move the mark, so the old option is checked as well as the new one.
    picker.PickOption(0);
    EXPECT_TRUE(options.child(0)->child(1)->gameObject().activeSelf());
    EXPECT_FALSE(options.child(2)->child(1)->gameObject().activeSelf());
}

} // namespace
} // namespace ta
