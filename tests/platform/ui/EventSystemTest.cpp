// Pointer routing: which element hears a press, who keeps a drag, several pointers at once, and
// whether the UI took the press.
#include <functional>

#include "UiTestScene.h"
#include "platform/audio/AudioService.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace ta::testing {
namespace {

using Log = std::vector<std::string>;

// Adds nothing to UiScene, but gives these tests a suite name of their own. The routing cases call
// makeCanvas, image and recorder on it from lambdas outside the class, so those members have to
// stay public.
class EventSystemTest : public UiScene {};

// Two overlapping images "Back" then "Front" (Front drawn later); the press lands on both.
struct RoutingCase {
    // Becomes the last part of the test's name through the generator below, so it must be unique
    // among the cases and hold letters and digits only.
    const char* what;
    // Runs once both images and their recorders exist and before the press, so a case may switch
    // off, move or cover what the test has just built.
    std::function<void(EventSystemTest&, GameObject* back, GameObject* front)> arrange;
    const char* expected;  // who hears the press, "" for nobody
};

class PointerRouting : public EventSystemTest, public ::testing::WithParamInterface<RoutingCase> {};

// Back spans x 400 to 600 and Front x 450 to 650, so the press at x 540 lies on both and only the
// case's arrangement decides between them.
TEST_P(PointerRouting, PressGoesToTheTopmostTarget) {
    GameObject* back = image("Back", {500, 500}, {200, 200});
    GameObject* front = image("Front", {550, 500}, {200, 200});
    recorder(back);
    recorder(front);
    GetParam().arrange(*this, back, front);
    pointer(PointerPhase::Down, {540, 500});
    frame();
    // The whole log is compared, so a case also fails when a second element hears the press; an
    // empty name asks for an empty log.
    const std::string expected = GetParam().expected;
    EXPECT_EQ(log, expected.empty() ? Log{} : Log{expected + ":down"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerRouting,
    ::testing::Values(
        RoutingCase{"LaterSiblingOnTop", [](auto&, auto*, auto*) {}, "Front"},
        RoutingCase{"InactiveSkipped", [](auto&, auto*, GameObject* front) { front->setActive(false); }, "Back"},
        RoutingCase{"NotARaycastTargetSkipped",
                    [](auto&, auto*, GameObject* front) { front->getComponent<Image>()->setRaycastTarget(false); },
                    "Back"},
        RoutingCase{"DisabledGraphicSkipped",
                    [](auto&, auto*, GameObject* front) { front->getComponent<Image>()->setEnabled(false); }, "Back"},
        RoutingCase{"SiblingOrderChanged", [](auto&, auto*, GameObject* front) { front->transform().setAsFirstSibling(); },
                    "Back"},
        RoutingCase{"TargetWithoutHandlerStillBlocks",
                    [](auto&, auto*, GameObject* front) { front->getComponent<PointerRecorder>()->setEnabled(false); },
                    ""},
        RoutingCase{"HigherSortOrderCanvasWins",
                    [](EventSystemTest& t, GameObject*, GameObject* front) {
                        // A canvas made later but sorted below the first one: its image loses.
                        Canvas* below = t.makeCanvas("Below", -1);
                        // Other spans x 515 to 565, right under the press, so nothing but its
                        // canvas's sort order can make it lose. Its recorder would show a wrong
                        // win as "Other:down".
                        GameObject* o = t.image("Other", {540, 500}, {50, 50}, &below->transform());
                        t.recorder(o);
                        // With Front gone the choice is between Back and Other alone.
                        front->setActive(false);
                    },
                    "Back"},
        RoutingCase{"MaskHidesWhatLiesOutside",
                    [](EventSystemTest& t, GameObject*, GameObject* front) {
                        // Front moves into a small masked viewport that does not reach the press.
                        GameObject* viewport = t.image("Viewport", {700, 500}, {100, 100});
                        // The viewport spans x 650 to 750, so the press at x 540 is outside the
                        // mask. Its own image is taken out of the pointer's targets, which leaves
                        // it only the job of carrying the mask.
                        viewport->getComponent<Image>()->setRaycastTarget(false);
                        viewport->addComponent<RectMask>();
                        front->transform().setParent(&viewport->transform());
                    },
                    "Back"}),
    [](const auto& info) { return std::string(info.param.what); });

// The label has no handler, so the press has to climb to its parent. In
// TargetWithoutHandlerStillBlocks the element behind is a sibling, not a parent, and so hears
// nothing.
TEST_F(EventSystemTest, PressOnALabelReachesTheButtonBehindIt) {
    GameObject* button = image("Button", {300, 300}, {200, 80});
    recorder(button);
    GameObject* label = engine.createObject("Label", &button->transform());
    label->addComponent<RectTransform>()->setSizeDelta({180, 60});
    label->addComponent<Text>()->setText("Play");
    tap({300, 300});
    // The outer parentheses are needed: without them the macro would split the braced list at its
    // commas.
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
}

// Other has a recorder too, so an event that leaks to the element under the pointer would show up
// in the log.
TEST_F(EventSystemTest, DragThatLeavesTheElementStaysWithIt) {
    GameObject* stick = image("Stick", {200, 200}, {100, 100});
    GameObject* other = image("Other", {800, 200}, {100, 100});
    recorder(stick);
    recorder(other);
    pointer(PointerPhase::Down, {200, 200});
    frame();
    // This move of 300 pixels passes the drag threshold, so it gives both a begin and a drag; the
    // next one gives only a drag.
    pointer(PointerPhase::Move, {500, 200});
    frame();
    pointer(PointerPhase::Move, {800, 200});  // over the other element now
    frame();
    pointer(PointerPhase::Up, {800, 200});
    frame();
    // The release comes before the end of the drag, and there is no click because x 800 is far
    // outside Stick, which ends at x 250.
    EXPECT_EQ(log, (Log{"Stick:down", "Stick:begin", "Stick:drag", "Stick:drag", "Stick:up", "Stick:end"}));
    EXPECT_EQ(stick->getComponent<PointerRecorder>()->lastDrag, glm::vec2(800, 200));
}

TEST_F(EventSystemTest, SmallMovesDoNotStartADragAndStillClick) {
    GameObject* button = image("Button", {200, 200}, {100, 100});
    recorder(button);
    // All three events wait for the same frame, so they must be handled one by one and in order,
    // not reduced to the pointer's last state.
    pointer(PointerPhase::Down, {200, 200});
    pointer(PointerPhase::Move, {202, 201});  // under the drag threshold
    pointer(PointerPhase::Up, {202, 201});
    frame();
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClick) {
    GameObject* button = image("Button", {200, 200}, {100, 100});
    button->addComponent<Button>();
    int clicks = 0;
    button->getComponent<Button>()->onClick().addListener([&] { ++clicks; });
    pointer(PointerPhase::Down, {200, 200});
    frame();
    // No move comes first: the release point alone, far outside the button's 150 to 250, has to
    // rule out the click.
    pointer(PointerPhase::Up, {900, 900});
    frame();
    EXPECT_EQ(clicks, 0);
    // Shows that the listener works, so the zero above comes from where the pointer was released
    // and not from a button that never clicks.
    tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

// Within one frame's events: a click that opens a panel or a press that hides one is seen by
// the very next event, and taps on nothing in between change nothing.
TEST_F(EventSystemTest, PanelsOpenedOrHiddenByAHandlerAreSeenByTheNextEventOfTheFrame) {
    GameObject* open = image("Open", {200, 200}, {100, 100});
    open->addComponent<Button>();
    GameObject* panel = image("Panel", {1000, 500}, {400, 400});
    recorder(panel);
    // Hidden only after the recorder is attached, so the panel is ready to log from the moment a
    // click shows it.
    panel->setActive(false);
    open->getComponent<Button>()->onClick().addListener([&] { panel->setActive(true); });
    GameObject* hide = image("Hide", {200, 800}, {100, 100});
    // Acts on the press itself, while the Open button acts on the click that follows a release, so
    // the two halves of the test change the scene at different points of an event. The target must
    // be set before the first press, which uses it unchecked.
    struct Hider : Component, IPointerDownHandler {
        GameObject* target = nullptr;
        void onPointerDown(PointerEventData&) override { target->setActive(false); }
    };
    hide->addComponent<Hider>()->target = panel;

    // Each tap has its own pointer number, which the recorder adds to its log lines. Pointers 1
    // and 4 press the same point, before and after the panel opens, and only 4 may be heard.
    pointer(PointerPhase::Down, {1000, 500}, 1);  // the panel is not there yet
    pointer(PointerPhase::Up, {1000, 500}, 1);
    pointer(PointerPhase::Down, {200, 200}, 2);
    pointer(PointerPhase::Up, {200, 200}, 2);     // opens it
    pointer(PointerPhase::Down, {1600, 100}, 3);  // nothing there
    pointer(PointerPhase::Up, {1600, 100}, 3);
    pointer(PointerPhase::Down, {1000, 500}, 4);
    pointer(PointerPhase::Up, {1000, 500}, 4);
    frame();
    EXPECT_EQ(log, (Log{"Panel:down#4", "Panel:up#4", "Panel:click#4"}));

    log.clear();
    // Pointer 5 is still down when 6 presses where the panel was, so the change has to count
    // before the pointer that caused it lifts.
    pointer(PointerPhase::Down, {200, 800}, 5);   // hides the panel at once
    pointer(PointerPhase::Down, {1000, 500}, 6);
    pointer(PointerPhase::Up, {1000, 500}, 6);
    pointer(PointerPhase::Up, {200, 800}, 5);
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(engine.service<EventSystem>().pointerOverUi(6));
}

// The pointers move 60 pixels along different axes, so events or positions swapped between them
// would show in lastDrag as well as in the numbered log.
TEST_F(EventSystemTest, TwoPointersDriveTwoHandlersAtOnce) {
    GameObject* left = image("Left", {200, 200}, {200, 200});
    GameObject* right = image("Right", {1700, 200}, {200, 200});
    PointerRecorder* l = recorder(left);
    PointerRecorder* r = recorder(right);
    pointer(PointerPhase::Down, {200, 200}, 1);
    pointer(PointerPhase::Down, {1700, 200}, 2);
    frame();
    pointer(PointerPhase::Move, {260, 200}, 1);
    pointer(PointerPhase::Move, {1700, 140}, 2);
    frame();
    EXPECT_EQ(l->lastDrag, glm::vec2(260, 200));
    EXPECT_EQ(r->lastDrag, glm::vec2(1700, 140));
    // Left spans x 100 to 300, so lifting at x 260 is still inside it. The lift and the other
    // pointer's move share a frame, and neither may disturb the other.
    pointer(PointerPhase::Up, {260, 200}, 1);  // one thumb lifts, the other keeps dragging
    pointer(PointerPhase::Move, {1700, 100}, 2);
    frame();
    EXPECT_EQ(r->lastDrag, glm::vec2(1700, 100));
    // Lifted inside its own element: a click follows the drag.
    EXPECT_EQ(log, (Log{"Left:down#1", "Right:down#2", "Left:begin#1", "Left:drag#1", "Right:begin#2", "Right:drag#2",
                        "Left:up#1", "Left:click#1", "Left:end#1", "Right:drag#2"}));
}

TEST_F(EventSystemTest, SaysWhenTheUiTookThePress) {
    // A bare image with no handler is enough: the question is whether the UI was hit, not whether
    // somebody listened.
    image("Button", {200, 200}, {100, 100});
    EventSystem& events = engine.service<EventSystem>();
    pointer(PointerPhase::Down, {200, 200}, 1);
    pointer(PointerPhase::Down, {1000, 700}, 2);  // empty screen: the tank's to use
    frame();
    EXPECT_TRUE(events.pointerOverUi(1));
    EXPECT_FALSE(events.pointerOverUi(2));
    // Moves to the very point where pointer 2 was told it is not over the UI. The answer for a
    // held pointer is settled by its press, not by where it is now.
    pointer(PointerPhase::Move, {1000, 700}, 1);  // held: still the UI's while it is down
    frame();
    EXPECT_TRUE(events.pointerOverUi(1));
    pointer(PointerPhase::Up, {1000, 700}, 1);
    frame();
    EXPECT_FALSE(events.pointerOverUi(1));
}

TEST_F(EventSystemTest, DisabledButtonIgnoresPressesAndLooksDisabled) {
    GameObject* o = image("Button", {200, 200}, {100, 100});
    Button* button = o->addComponent<Button>();
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    button->setInteractable(false);
    tap({200, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->state(), Selectable::State::Disabled);
    EXPECT_EQ(o->getComponent<Image>()->drawColor(), button->tints().disabled);
    EXPECT_TRUE(engine.service<EventSystem>().raycast({200, 200}) == o);  // still blocks the press

    // The same button and listener are used again, so the count going from 0 to 1 shows that the
    // interactable flag alone stopped the first tap.
    button->setInteractable(true);
    pointer(PointerPhase::Down, {200, 200});
    // The press gets a frame of its own, because the Pressed state has to be read before the
    // release ends it.
    frame();
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    pointer(PointerPhase::Up, {200, 200});
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(o->getComponent<Image>()->drawColor(), glm::vec4(1.0f));
}

TEST_F(EventSystemTest, DragStartedOnAButtonInAScrollViewScrollsInstead) {
    GameObject* view = image("View", {960, 540}, {600, 200});
    ScrollRect* scroll = view->addComponent<ScrollRect>();
    GameObject* content = engine.createObject("Content", &view->transform());
    RectTransform* contentRect = content->addComponent<RectTransform>();
    contentRect->setSizeDelta({1800, 200});
    scroll->setContent(contentRect);
    // With no limits on the content's movement, its shift can be compared exactly with the
    // pointer's.
    scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
    GameObject* item = image("Item", {900, 100}, {100, 100}, &content->transform());
    Button* button = item->addComponent<Button>();
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    const glm::vec2 before = contentRect->anchoredPosition();
    // Read from the finished layout, since the item's position is given relative to the content
    // and not to the screen.
    const glm::vec2 onItem = item->getComponent<RectTransform>()->screenRect().center();
    pointer(PointerPhase::Down, onItem);
    frame();
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    pointer(PointerPhase::Move, onItem - glm::vec2(100, 0));
    frame();
    EXPECT_EQ(button->state(), Selectable::State::Normal);  // the scroll view took the pointer
    // The content follows the full 100 pixels, including the part of the move that was needed to
    // pass the drag threshold.
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x - before.x, -100.0f);
    pointer(PointerPhase::Up, onItem - glm::vec2(100, 0));
    frame();
    // The content moved along with the pointer, so the release is over the item again; there is
    // still no click, because the scroll view has taken the pointer.
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(scroll->velocity().x, 0.0f);  // released moving left: inertia carries it on
    // The pointer did not move in the release frame, so any shift beyond 100 comes from inertia.
    EXPECT_LT(contentRect->anchoredPosition().x - before.x, -100.0f);
}

// Press feedback listens on the button itself, so a drag begun on it still goes to the view.
TEST_F(EventSystemTest, AButtonTellsItsPressAndItsEndWhetherReleasedOrTakenByADrag) {
    GameObject* view = image("View", {960, 540}, {600, 200});
    view->addComponent<ScrollRect>();
    GameObject* content = engine.createObject("Content", &view->transform());
    RectTransform* contentRect = content->addComponent<RectTransform>();
    contentRect->setSizeDelta({1800, 200});
    view->getComponent<ScrollRect>()->setContent(contentRect);
    GameObject* item = image("Item", {900, 100}, {100, 100}, &content->transform());
    Button* button = item->addComponent<Button>();
    Log heard;
    button->onPressed().addListener([&] { heard.push_back("pressed"); });
    button->onReleased().addListener([&] { heard.push_back("released"); });
    const glm::vec2 onItem = item->getComponent<RectTransform>()->screenRect().center();
    tap(onItem);
    EXPECT_EQ(heard, (Log{"pressed", "released"}));
    heard.clear();
    pointer(PointerPhase::Down, onItem);
    frame();
    pointer(PointerPhase::Move, onItem - glm::vec2(100, 0));
    frame();
    EXPECT_EQ(heard, (Log{"pressed", "released"})) << "the drag ended the press";
    EXPECT_TRUE(view->getComponent<ScrollRect>()->dragging());
    // The drag has already ended the press, so lifting the pointer must not tell the listeners a
    // second time.
    pointer(PointerPhase::Up, onItem - glm::vec2(100, 0));
    frame();
    EXPECT_EQ(heard.size(), 2u) << "no second release";
    button->setInteractable(false);
    // Cleared after the button is disabled, so the log holds only what the tap itself causes.
    heard.clear();
    tap(onItem);
    EXPECT_EQ(heard, Log{}) << "a control that takes no press tells none";
}

TEST_F(EventSystemTest, EventTriggerCallsTheListenersOfEachEvent) {
    GameObject* o = image("Buy", {200, 200}, {100, 100});
    EventTrigger* trigger = o->addComponent<EventTrigger>();
    Log heard;
    trigger->addListener(EventTriggerType::PointerDown, [&](PointerEventData&) { heard.push_back("down"); });
    trigger->addListener(EventTriggerType::PointerUp, [&](PointerEventData&) { heard.push_back("up"); });
    // The returned number, together with the event type, names one listener. Removing it must
    // leave the other PointerUp listener in place.
    const int removed = trigger->addListener(EventTriggerType::PointerUp, [&](PointerEventData&) { heard.push_back("x"); });
    trigger->removeListener(EventTriggerType::PointerUp, removed);
    tap({200, 200});
    EXPECT_EQ(heard, (Log{"down", "up"}));
}

TEST_F(EventSystemTest, PressedElementDestroyedMidPressHearsNothingMore) {
    GameObject* o = image("Stick", {200, 200}, {100, 100});
    recorder(o);
    pointer(PointerPhase::Down, {200, 200});
    frame();
    engine.destroy(o);
    frame();
    // The pointer is still down but its element is gone. A move of 200 pixels would otherwise
    // begin a drag, and the release would be sent to a destroyed object.
    pointer(PointerPhase::Move, {400, 200});
    pointer(PointerPhase::Up, {400, 200});
    frame();
    EXPECT_EQ(log, Log{"Stick:down"});
}

// Press feedback starts the engine's first tween and plays its first sound from inside the event
// system's step, which makes new engine services while the frame walks the service list.
template <int N>
struct LateService : EngineService {
    explicit LateService(Engine&) {}
};

TEST_F(EventSystemTest, HandlerMayMakeNewEngineServices) {
    GameObject* o = image("Buy", {200, 200}, {100, 100});
    o->addComponent<EventTrigger>()->addListener(EventTriggerType::PointerDown, [&](PointerEventData&) {
        Tween::scale(o->transform(), glm::vec3(0.9f), 0.2);
        engine.service<AudioService>();
        // Each number makes a different type, so each of these calls asks for a service not made
        // before, and the list grows several times within one walk.
        engine.service<LateService<1>>();
        engine.service<LateService<2>>();
        engine.service<LateService<3>>();
        engine.service<LateService<4>>();
        engine.service<LateService<5>>();
    });
    pointer(PointerPhase::Down, {200, 200});
    frame();
    // Longer than the tween's 0.2 seconds, so it has finished. The exact comparison below needs it
    // to end on the target itself, and to be stepped although its service was made in mid-frame.
    engine.runFor(0.25);
    EXPECT_EQ(o->transform().localScale(), glm::vec3(0.9f));
}

} // namespace
} // namespace ta::testing
