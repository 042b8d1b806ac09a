// The menu without a pointer: the arrow keys, WASD and a controller's stick move the focus between
// the buttons a tap could reach, return or A presses the focused one, backspace or B goes back.
#include <gtest/gtest.h>

#include "menu/MenuFixture.h"
#include "menu/MenuFocus.h"
#include "platform/window/InputDevices.h"

namespace ta {
namespace {

// Drives the menu with simulated keys and controller input only. Each helper holds its input for
// one frame and leaves it released for another, so two calls in a row count as two separate
// presses.
struct Focus : testing::MenuFixture {
    MenuFocus& focus() { return *engine->findObjectOfType<MenuFocus>(); }
    // Gives a placeholder when nothing has the focus, so a comparison fails with a readable name
    // and no null pointer is followed.
    std::string focusedName() {
        Button* b = focus().focused();
        return b ? b->gameObject().name() : "<none>";
    }
    void press(const std::string& key) {
        engine->input().pressKey(key);
        frames(1);
        engine->input().releaseKey(key);
        frames(1);
    }
    void padButton(const char* name) {
        engine->input().setVirtualButton(name, true);
        frames(1);
        engine->input().setVirtualButton(name, false);
        frames(1);
    }
    // A frame object that does not exist counts as hidden, the same as one that is switched off.
    bool frameShown() { return focus().frame && focus().frame->activeSelf(); }
};

TEST_F(Focus, TheArrowKeysMoveTheFocusAndReturnPressesTheFocusedButton) {
    openMenu();
    EXPECT_FALSE(frameShown()) << "no frame until the keys are used";
    press("right");
    EXPECT_EQ(focusedName(), "btnMode1") << "the first move picks the screen's main action";
    EXPECT_TRUE(frameShown());
    press("right");
    EXPECT_EQ(focusedName(), "btnMode2");
    press("left");
    EXPECT_EQ(focusedName(), "btnMode1");
    press("up");
    EXPECT_EQ(focusedName(), "BtnSetting") << "the only button above";
    press("down");
    EXPECT_EQ(focusedName(), "BtnQuit") << "the nearest below, straight down";
    press("return");
    EXPECT_TRUE(game().confirmQuit->activeSelf());
}

TEST_F(Focus, TheFrameSurroundsTheFocusedButton) {
    openMenu();
    press("right");
    frames(1);
    const Rect button = rectTransformOf(focus().focused()->gameObject()).screenRect();
    const Rect frame = rectTransformOf(*focus().frame).screenRect();
    // Strict comparisons on all four sides: a frame that merely coincides with the button's edge
    // would fail.
    EXPECT_LT(frame.min.x, button.min.x);
    EXPECT_LT(frame.min.y, button.min.y);
    EXPECT_GT(frame.max().x, button.max().x);
    EXPECT_GT(frame.max().y, button.max().y);
    tap(*menuObject("Menu/Home/BtnCHESTS"));
    EXPECT_FALSE(frameShown()) << "a tap puts the pointer back in charge";
}

TEST_F(Focus, AControllerConfirmsWithAAndGoesBackWithB) {
    openMenu();
    padButton(InputDevices::kSubmitButton);  // shows the focus first
    ASSERT_EQ(focusedName(), "btnMode1");
    // The stick is pushed for one frame and centred again in the next, so this is one step to the
    // right and never long enough to start the repeat.
    engine->input().setAxisOverride(InputDevices::kHorizontalAxis, 0.9f);
    frames(1);
    engine->input().setAxisOverride(InputDevices::kHorizontalAxis, 0.0f);
    frames(1);
    EXPECT_EQ(focusedName(), "btnMode2");
    padButton(InputDevices::kSubmitButton);
    EXPECT_TRUE(game().mode2->activeSelf());
    EXPECT_TRUE(game().screenMap->activeSelf());
    // 40 frames are two thirds of a second, longer than the half-second slide.
    frames(40);  // the screen slides in and a button on it takes the focus
    EXPECT_NE(focus().focused(), nullptr);
    EXPECT_TRUE(focus().focused()->transform().isChildOf(game().mode2->transform()));
    padButton(InputDevices::kCancelButton);
    // The old screen is switched off half a second, or 30 frames, after the step back; one more
    // frame makes sure of it.
    frames(31);
    EXPECT_FALSE(game().mode2->activeSelf());
    EXPECT_TRUE(game().home->activeSelf());
}

TEST_F(Focus, AHeldStickRepeatsAfterADelay) {
    openMenu();
    game().ClickMode2();
    frames(40);
    press("left");  // focus on the map choice
    ASSERT_NE(focus().focused(), nullptr);
    ASSERT_EQ(focusedName(), "BtnMap1");
    std::vector<int> movedAt;  // frames of the held second at which the focus moved
    std::string last = focusedName();
    engine->input().setAxisOverride(InputDevices::kHorizontalAxis, 1.0f);
    for (int i = 1; i <= 60; ++i) {
        frames(1);
        if (focusedName() != last) movedAt.push_back(i);
        last = focusedName();
    }
    engine->input().setAxisOverride(InputDevices::kHorizontalAxis, 0.0f);
    // At once, then at 0.4 s, then every 0.15 s (a frame of slack) while the carousel brings the
    // next map into reach; the sixth is not near enough yet at 0.85 s.
    EXPECT_EQ(movedAt, (std::vector<int>{1, 25, 34, 44}));
    EXPECT_EQ(focusedName(), "BtnMap5");
}

TEST_F(Focus, ButtonsUnderAQuestionCannotBeReached) {
    openMenu();
    game().AskQuit();
    frames(1);
    std::vector<std::string> names;
    for (Button* b : focus().reachableButtons()) names.push_back(b->gameObject().name());
    // Sorted, so the test does not depend on the order in which the buttons are collected.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BtnNo", "BtnYes"}));
    press("down");
    EXPECT_TRUE(focusedName() == "BtnNo" || focusedName() == "BtnYes");
}

TEST_F(Focus, AQuestionFocusesItsSafeAnswer) {
    struct Case {
        const char* question;
        void (StartSceneGame::*ask)();
        Ref<GameObject> StartSceneGame::*shown;
    };
    for (const Case& c : {Case{"quit", &StartSceneGame::AskQuit, &StartSceneGame::confirmQuit},
                          Case{"reset", &StartSceneGame::AskResetProgress, &StartSceneGame::confirmReset}}) {
        freshEngine();
        openMenu();
        press("right");  // the keys are in use
        (game().*c.ask)();
        frames(1);
        const GameObject& dialog = *(game().*c.shown);
        ASSERT_TRUE(dialog.activeSelf()) << c.question;
        frames(15);  // the lost focus looks for a new button
        ASSERT_NE(focus().focused(), nullptr) << c.question;
        EXPECT_EQ(focusedName(), "BtnNo") << c.question << ": the answer that changes nothing";
        EXPECT_TRUE(focus().focused()->transform().isChildOf(dialog.transform())) << c.question;
        press("return");
        EXPECT_FALSE(dialog.activeSelf()) << c.question;
    }
}

TEST_F(Focus, BackOnAScreenTheFocusReturnsToTheControlLeftFrom) {
    openMenu();
    press("right");
    press("right");
    ASSERT_EQ(focusedName(), "btnMode2") << "not the screen's first or largest button";
    press("return");
    frames(45);
    ASSERT_EQ(focusedName(), "BtnMap1");
    press("return");  // into the level grid
    frames(45);
    press("backspace");  // back to the map choice
    frames(45);
    EXPECT_EQ(focusedName(), "BtnMap1");
    press("right");
    ASSERT_EQ(focusedName(), "BtnMap2");
    press("backspace");  // back home
    frames(45);
    EXPECT_EQ(focusedName(), "btnMode2");

    press("backspace");  // home asks whether to quit
    frames(15);
    ASSERT_TRUE(game().confirmQuit->activeSelf());
    ASSERT_EQ(focusedName(), "BtnNo");
    press("return");  // stays
    frames(15);
    EXPECT_EQ(focusedName(), "btnMode2") << "back from the question where the player was";
}

TEST_F(Focus, AScreenThatSlidesInIsFocusedOnceItArrives) {
    openMenu();
    press("right");
    press("right");
    ASSERT_EQ(focusedName(), "btnMode2");
    press("return");  // the campaign's map choice slides in
    // The press took only two frames, so the new screen is still moving and no button holds the
    // focus. Return pressed now would have nothing to act on.
    EXPECT_EQ(focus().focused(), nullptr);
    frames(45);
    EXPECT_EQ(focusedName(), "BtnMap1") << "the largest button of the arrived screen";
    press("return");  // the first map's level grid slides in
    frames(45);
    EXPECT_EQ(focusedName(), "BtnLevel(Clone)") << "the open level, not an arrow met on the way";
    press("return");
    EXPECT_TRUE(game().screenMission->activeSelf());
    EXPECT_EQ(GeneralScript::numSelectedLevel, 0);
}

TEST_F(Focus, LockedLevelsAndPagesOutOfViewAreNotReachable) {
    openMenu();
    game().ClickMode2();
    // SelectMaps takes the map from this static, counted from zero, so it must be set first.
    GeneralScript::numSelectMaps = 0;
    game().SelectMaps();
    frames(40);
    // All level buttons share one name, and the grid holds the pages of all seven maps. A count of
    // 1 therefore excludes both the locked levels of this page and everything on the pages beside
    // it.
    int levelButtons = 0;
    for (Button* b : focus().reachableButtons())
        if (b->gameObject().name() == "BtnLevel(Clone)") ++levelButtons;
    EXPECT_EQ(levelButtons, 1) << "only level 1 is open on the first page";
}

TEST_F(Focus, BackspaceGoesBackAsEscapeDoes) {
    openMenu();
    game().ClickMode1();
    frames(40);
    press("backspace");
    // Home shows at once, but mode1 is switched off only after the half-second slide, hence 31
    // frames before the check.
    frames(31);
    EXPECT_TRUE(game().home->activeSelf());
    EXPECT_FALSE(game().mode1->activeSelf());
    press("backspace");
    EXPECT_TRUE(game().confirmQuit->activeSelf());
}

} // namespace
} // namespace ta
