// The turret's target rule and follow step, and the fixed sticks' readings through real pointer
// events.
#include "PlayerArena.h"

#include "combat/TargetChoice.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/DynamicJoystick.h"
#include "player/FixedJoystick.h"
#include "player/FixedJoystickTurn.h"
#include "player/TankTurrentMovement.h"

namespace ta::testing {
namespace {

// Both a and b lie 5 units from self, so swapping them in the list shows that position in the list
// settles a tie, not the name or the axis.
TEST(TargetChoiceRule, NearestWithTiesToTheLaterAndSkippedEntries) {
    Engine engine;
    auto at = [&](const char* name, glm::vec3 p) {
        GameObject* o = engine.createObject(name);
        o->transform().setPosition(p);
        return &o->transform();
    };
    Transform* self = at("self", {0, 0, 0});
    Transform* a = at("a", {5, 0, 0});
    Transform* b = at("b", {0, 0, -5});  // as near as a
    // About 12.7 units from self, the farthest of all, so it can win only when the nearer entries
    // are left out.
    Transform* far = at("far", {9, 0, 9});
    Transform* dead = at("dead", {1, 0, 0});
    // At 1 unit this would beat every other candidate, so only its being inactive can keep it from
    // being chosen.
    dead->gameObject().setActive(false);
    struct Case {
        const char* what;
        std::vector<Ref<Transform>> list;
        Transform* expected;
    };
    const Case cases[] = {
        {"a tie goes to the later entry", {self, a, b, far}, b},
        {"order reversed, still the later", {self, b, a, far}, a},
        {"an inactive nearer entry is skipped", {self, dead, far}, far},
        {"missing entries are skipped", {self, nullptr, far, nullptr}, far},
        {"the shooter itself is never a target", {self}, nullptr},
        {"nothing to choose", {}, nullptr},
    };
    for (const Case& c : cases) {
        // The shooter is handed over as well as its position: its own entry lies at distance zero
        // and would otherwise win every list it appears in.
        const TargetChoice choice = TargetChoice::nearest(c.list, self->position(), self);
        EXPECT_EQ(choice.target, c.expected) << c.what;
        // A choice without a target has no distance to compare, so the last two cases check the
        // null target alone.
        if (c.expected) {
            EXPECT_FLOAT_EQ(choice.distance, glm::distance(c.expected->position(), self->position())) << c.what;
        }
    }
}

struct Turret : PlayerArena {};

// The turret hangs under the assets node rather than under the tank, so its place must be copied
// from the marker on the tank. The test goes through target choice, following, and the marker
// being switched off, in that order, on one arena.
TEST_F(Turret, LeavesTheTankFollowsItsMarkerAndTurnsToTheNearest) {
    GameObject* tank = player(0);
    TankTurrentMovement* turret = TankTurrentMovement::Instance();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->transform().parent(), &gm->assetsNT->transform());
    // Height is read before the tank moves, because following may change x and z only.
    const float y = turret->transform().position().y;

    competitor(1, {10, 0, 0});
    competitor(2, {-10, 0, 0});  // as near: the later entry wins
    // Sixty frames leave time for the turn to finish. A dot product above 0.99 means the turret
    // points within about 8 degrees of the target.
    frames(60);
    EXPECT_EQ(turret->tankNear.get(), gm->targetTank[2].get());
    EXPECT_GT(glm::dot(turret->transform().forward(), glm::vec3(-1, 0, 0)), 0.99f);

    // One frame is enough for the position, unlike the turn. With the tank at z = 4 the turret
    // lands at 3.9, as it sits 0.1 behind the tank's centre.
    tank->transform().setPosition({3, 0, 4});
    frames(1);
    const glm::vec3 p = turret->transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.z, 4.0f - 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, y);

    // With its marker inactive the turret is parked at 999 on x and z instead of staying where it
    // last was.
    tank->transform().find("TurretDot")->gameObject().setActive(false);
    frames(1);
    EXPECT_FLOAT_EQ(turret->transform().position().x, 999.0f);
    EXPECT_FLOAT_EQ(turret->transform().position().z, 999.0f);
}

TEST_F(Turret, WithEveryCompetitorDeadItKeepsItsHeading) {
    player(0);
    TankTurrentMovement* turret = TankTurrentMovement::Instance();
    // The competitor is registered and then deactivated, so the list has an entry but no usable
    // target. Standing off to +X, it would visibly pull the heading round if it were still chosen.
    competitor(1, {10, 0, 0})->setActive(false);
    const glm::quat before = turret->transform().rotation();
    frames(30);
    EXPECT_EQ(turret->tankNear.get(), nullptr);
    EXPECT_LT(angleBetween(before, turret->transform().rotation()), 1e-3f);
}

struct Sticks : PlayerArena {};

TEST_F(Sticks, FixedStickReadingsAndHandle) {
    frames(1);  // the sticks take their centres before the first frame
    Transform* area = engine->find("JoyStick")->transform().child(0);
    FixedJoystick* move = area->child(0)->gameObject().getComponent<FixedJoystick>();
    FixedJoystickTurn* aim = engine->find("JoyStick")->transform().child(1)->gameObject().getComponent<FixedJoystickTurn>();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(aim, nullptr);
    // A limit other than 1 makes the knob's travel differ from the reading, so the knob check
    // below would show the factor being dropped.
    move->handleLimit = 2.0f;
    // The overlay shows no aim stick (the turret aims by itself) and it takes no touch...
    Image* aimBase = aim->gameObject().getComponent<Image>();
    ASSERT_NE(aimBase, nullptr);
    EXPECT_FALSE(aimBase->enabled());
    // Queued pointer events reach the sticks when a frame runs, hence the frame after each push.
    engine->input().pushPointer({1, PointerPhase::Down, aim->joystickPosition + glm::vec2(40, 0)});
    frames(1);
    EXPECT_EQ(aim->inputVector, glm::vec2(0.0f));
    // Pointer 1 is lifted again so that the presses below start from a released state.
    engine->input().pushPointer({1, PointerPhase::Up, aim->joystickPosition + glm::vec2(40, 0)});
    frames(1);
    // ...but it keeps its rules: shown again, it reads like the movement stick.
    aimBase->setEnabled(true);
    aim->handle->gameObject().getComponent<Image>()->setEnabled(true);
    struct Case {
        glm::vec2 offsetInRadii;
        glm::vec2 reading;
    };
    // Both sticks go through the same cases by way of their shared base, with the casts giving the
    // list a single element type.
    for (Joystick* stick : {static_cast<Joystick*>(move), static_cast<Joystick*>(aim)}) {
        const float r = stick->background->size().x * 0.5f;
        const glm::vec2 centre = stick->joystickPosition;
        // Readings are the offset in radii, cut to length 1: (1.5, 0) becomes (1, 0) and (0, -3)
        // becomes (0, -1), while (-0.3, -0.4) has length 0.5 and passes unchanged.
        for (const Case& c : {Case{{1.5f, 0}, {1, 0}}, Case{{0, 0.5f}, {0, 0.5f}}, Case{{-0.3f, -0.4f}, {-0.3f, -0.4f}},
                              Case{{0, -3}, {0, -1}}}) {
            // Pressed on the stick, then dragged out to the point.
            engine->input().pushPointer({1, PointerPhase::Down, centre});
            frames(1);
            engine->input().pushPointer({1, PointerPhase::Move, centre + c.offsetInRadii * r});
            frames(1);
            EXPECT_NEAR(stick->Horizontal(), c.reading.x, 1e-4f) << stick->name();
            EXPECT_NEAR(stick->Vertical(), c.reading.y, 1e-4f) << stick->name();
            const glm::vec2 knob = stick->handle->anchoredPosition();
            // The knob moves by reading times radius times limit, so the movement stick at (1, 0)
            // with limit 2 shows its knob two radii out.
            EXPECT_NEAR(glm::distance(knob, c.reading * r * stick->handleLimit), 0.0f, 1e-3f) << stick->name();
            engine->input().pushPointer({1, PointerPhase::Up, centre + c.offsetInRadii * r});
            frames(1);
            EXPECT_EQ(stick->inputVector, glm::vec2(0.0f));
            EXPECT_EQ(stick->handle->anchoredPosition(), glm::vec2(0.0f));
        }
    }
    // The last drag went 3 radii out, and this value holds that raw distance although the reading
    // was cut to 1.
    EXPECT_NEAR(aim->valueJst, 3.0f * aim->background->size().x * 0.5f, 1e-3f);  // kept after release
}

TEST_F(Sticks, DynamicStickJumpsToTheFingerReadsADirectionAndComesBack) {
    DynamicJoystick* dynamic = DynamicJoystick::Instance();
    ASSERT_NE(dynamic, nullptr);
    ASSERT_TRUE(dynamic->bgJoy && dynamic->handle);
    EXPECT_NEAR(dynamic->maxLength(), dynamic->bgJoy->size().x / 2.5f, 1e-4f);
    // The resting place has to be read before the press, since the press moves the base.
    const glm::vec2 home = dynamic->baseBgPos();
    int releases = 0;
    dynamic->ActiveSkill.addListener([&] { ++releases; });

    PointerEventData e;
    e.position = {300, 200};
    dynamic->onPointerDown(e);
    EXPECT_TRUE(dynamic->IsTouching()) << "a press already counts as touching";
    EXPECT_EQ(dynamic->GetInputDirection(), glm::vec2(0.0f)) << "no drag yet";
    EXPECT_NEAR(glm::distance(glm::vec2(dynamic->bgJoy->transform().position()), e.position), 0.0f, 1e-3f)
        << "the base jumps to the finger";

    struct Case {
        glm::vec2 offset;  // from the press point, in radii
        glm::vec2 direction;
        float knobInRadii;
    };
    // The direction is normalised however short the drag, while the knob keeps the real distance
    // up to one radius: half a radius to the right reads (1, 0) with the knob at 0.5, and three
    // radii down reads (0, -1) with the knob at 1.
    for (const Case& c : {Case{{0.5f, 0}, {1, 0}, 0.5f}, Case{{0, -3}, {0, -1}, 1.0f}, Case{{0.6f, 0.8f}, {0.6f, 0.8f}, 1.0f}}) {
        e.position = glm::vec2(300, 200) + c.offset * dynamic->maxLength();
        dynamic->onDrag(e);
        EXPECT_NEAR(glm::distance(dynamic->GetInputDirection(), c.direction), 0.0f, 1e-4f);
        const glm::vec3 knob = dynamic->handle->localPosition();
        EXPECT_NEAR(glm::length(glm::vec2(knob)), c.knobInRadii * dynamic->maxLength(), 1e-3f);
    }

    // The event still carries the last drag's position, so the base going home and the knob
    // centring come from the release itself.
    dynamic->onPointerUp(e);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(dynamic->IsTouching());
    EXPECT_EQ(dynamic->GetInputDirection(), glm::vec2(0.0f));
    EXPECT_NEAR(glm::distance(glm::vec2(dynamic->bgJoy->transform().localPosition()), home), 0.0f, 1e-3f);
    EXPECT_EQ(dynamic->handle->localPosition(), glm::vec3(0.0f));
}

} // namespace
} // namespace ta::testing
