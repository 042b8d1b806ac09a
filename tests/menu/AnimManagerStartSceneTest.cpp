// Press feedback: the shrink and the way back to each button's own resting scale, however fast the
// taps, and the click of the buy buttons only with sound on.
#include <gtest/gtest.h>

#include "menu/AnimManagerStartScene.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"
#include "state/GeneralScript.h"

namespace ta::testing {
namespace {

// Presses buttons through simulated pointer events and reads back their scale and the state of the
// click's audio source. Setup puts one AnimManagerStartScene and its source on a root object, and
// button() makes a button at a chosen scale and hands it to watch(). The tests then alternate
// pointer() with frames(), because the scale moves over several frames and not at the event
// itself. GeneralScript's values outlive a test, so they are reset before and after it.
struct PressLooks : UiScene {
    AnimManagerStartScene* looks = nullptr;

    void SetUp() override {
        GeneralScript::restoreInitialValues();
        engine.service<AudioService>().clips().add("Click", 0.05f);
        GameObject* root = engine.createObject("Menu");
        looks = root->addComponent<AnimManagerStartScene>();
        looks->audioBtn = root->addComponent<AudioSource>("Click");
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    // The scale is set before watch(), so the resting scale is already in place when the button is
    // registered.
    Button* button(const std::string& name, float scale, glm::vec2 at = {500, 500}) {
        GameObject* o = image(name, at, {200, 100});
        o->transform().setLocalScale(glm::vec3(scale));
        Button* b = o->addComponent<Button>();
        looks->watch(*b);
        return b;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // One axis is enough, since button() scales all three alike.
    static float scaleOf(Button* b) { return b->transform().localScale().x; }
};

TEST_F(PressLooks, APressShrinksToNineTenthsAndTheReleaseRestores) {
    Button* b = button("btnPlay", 1.0f);
    pointer(PointerPhase::Down, {500, 500});
    frames(13);  // 0.2 s and a frame of slack
    EXPECT_NEAR(scaleOf(b), 0.9f, 1e-4f);
    pointer(PointerPhase::Up, {500, 500});
    frames(13);
    EXPECT_NEAR(scaleOf(b), 1.0f, 1e-4f);
}

// The second tap starts while the button is still growing back. Taking the scale at that moment as
// the resting one would let the button end below 1.2.
TEST_F(PressLooks, FastTapsLeaveEachButtonAtItsOwnRestingScale) {
    Button* big = button("btnBig", 1.2f, {500, 500});
    Button* small = button("btnSmall", 0.7f, {1200, 500});
    for (int tap = 0; tap < 2; ++tap) {  // two taps 0.1 s apart
        pointer(PointerPhase::Down, {500, 500});
        frames(3);
        pointer(PointerPhase::Up, {500, 500});
        frames(3);
    }
    EXPECT_LT(scaleOf(big), 1.2f) << "still on its way back";
    for (int tap = 0; tap < 5; ++tap) {
        pointer(PointerPhase::Down, {1200, 500});
        frame();
        pointer(PointerPhase::Up, {1200, 500});
        frame();
    }
    // The last release needs 0.2 s, or 12 frames, to play out; 15 leave some slack.
    frames(15);
    EXPECT_NEAR(scaleOf(big), 1.2f, 1e-4f);
    EXPECT_NEAR(scaleOf(small), 0.7f, 1e-4f);
}

struct BuyCase {
    const char* name;
    bool soundOn;
    bool clicks;
};

class BuyButtons : public PressLooks, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyButtons, ClickWhenSoundIsOnAndShrinkEitherWay) {
    GeneralScript::onOffSound = GetParam().soundOn;
    Button* b = button(GetParam().name, 1.0f);
    pointer(PointerPhase::Down, {500, 500});
    frame();
    // The clip lasts 0.05 s, about three frames, so it has to be looked for right after the press.
    EXPECT_EQ(looks->audioBtn->isPlaying(), GetParam().clicks);
    frames(12);
    EXPECT_NEAR(scaleOf(b), 0.9f, 1e-4f);
}

// btnBuyCard begins with btnBuy and still expects no click, so matching names by prefix would fail
// here.
INSTANTIATE_TEST_SUITE_P(Buttons, BuyButtons,
                         ::testing::Values(BuyCase{"btnBuyVideo", false, false}, BuyCase{"btnBuyVideo", true, true},
                                           BuyCase{"btnBuy", true, true}, BuyCase{"btnBuyTime", true, true},
                                           BuyCase{"btnBuyCard", true, false}, BuyCase{"btnPlay", true, false}),
                         [](const auto& info) {
                             // The sound state is part of the name because btnBuyVideo appears
                             // twice and names within a suite must be unique.
                             return std::string(info.param.name) + (info.param.soundOn ? "SoundOn" : "SoundOff");
                         });

TEST_F(PressLooks, AButtonHiddenWhileHeldComesBackAtItsRestingScale) {
    Button* b = button("btnPlay", 1.0f);
    pointer(PointerPhase::Down, {500, 500});
    frames(13);
    b->gameObject().setActive(false);
    frames(13);
    // No frame runs between this and the check, so the scale has to be back without any animation
    // after the button returns.
    b->gameObject().setActive(true);
    EXPECT_NEAR(scaleOf(b), 1.0f, 1e-4f);
}

TEST_F(PressLooks, AButtonMadeLaterShrinksFromItsFirstPress) {
    GameObject* o = image("btnBuyCard", {500, 500}, {200, 100});
    // Nothing calls watch() here; the press itself has to get the button registered.
    o->addComponent<Button>();
    pointer(PointerPhase::Down, {500, 500});
    frames(13);
    EXPECT_NEAR(o->transform().localScale().x, 0.9f, 1e-4f);
    pointer(PointerPhase::Up, {500, 500});
    frames(13);
    EXPECT_NEAR(o->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(looks->watchedCount(), 1u);
}

TEST_F(PressLooks, EveryButtonIsWatchedOnce) {
    GameObject* panel = image("Panel", {900, 500}, {800, 400});
    for (const char* name : {"A", "B"}) image(name, {900, 500}, {50, 50}, &panel->transform())->addComponent<Button>();
    // A hidden button counts too, and the second watchAll() must add nothing, which leaves two.
    panel->transform().child(1)->gameObject().setActive(false);
    looks->watchAll(panel->transform());
    looks->watchAll(panel->transform());
    EXPECT_EQ(looks->watchedCount(), 2u);
}

} // namespace
} // namespace ta::testing
