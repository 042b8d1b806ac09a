// Collision and trigger hooks: enter once per pair, exit on separation, deactivation or destruction.
#include <gtest/gtest.h>

#include "PhysicsKit.h"

namespace ta {
namespace {

using testing::ball;
using testing::floatingBall;
using testing::triggerZone;
using testing::ContactLog;
using testing::kFrame;
using testing::staticBox;

// Comparing the whole event list, not a count, makes a second enter, an early exit or an extra
// hook fail the test. The list stays at one entry while the ball rests for the remaining time
// because the log leaves stays out unless keepStays is set.
TEST(PhysicsContacts, SphereDroppedOnBoxEntersOnceAndExitsWhenLifted) {
    Engine engine;
    // A box of height 1 centred at y = -0.5 has its top face at y = 0, so a ball of radius 0.5
    // comes to rest with its centre at y = 0.5. The ball starts with 1.5 units of air below it, so
    // the enter comes from a real fall.
    GameObject* ground = staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* sphere = ball(engine, "sphere", {0, 2, 0}, 0.5f);
    auto* log = sphere->addComponent<ContactLog>();
    auto* groundLog = ground->addComponent<ContactLog>();
    engine.runFor(2.0);
    EXPECT_EQ(log->events, std::vector<std::string>{"collisionEnter:ground"});
    EXPECT_EQ(groundLog->events, std::vector<std::string>{"collisionEnter:sphere"});
    EXPECT_NEAR(sphere->transform().position().y, 0.5f, 0.05f);  // resting on the top face

    ASSERT_EQ(log->collisions.size(), 1u);
    const Collision& hit = log->collisions[0];
    EXPECT_EQ(hit.rigidbody.get(), nullptr);  // the ground is static
    EXPECT_EQ(hit.gameObject.get(), ground);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_GT(hit.contacts[0].normal.y, 0.9f);  // from the ground towards the sphere
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);

    // The ball's underside is now 4.5 above the ground. Two frames are far too short to fall back,
    // so the enter count below must still be one and only the exits are new.
    sphere->transform().setPosition({0, 5, 0});  // game code moves it: the body teleports
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_EQ(log->count("collisionExit:ground"), 1);
    EXPECT_EQ(groundLog->count("collisionExit:sphere"), 1);
    EXPECT_EQ(log->countPrefix("collisionEnter"), 1);
}

// The ground spans y = -1 to 0, so the ball overlaps it from centre height 0.5 down to -1.5.
// Ending below -5 shows that nothing held it up, and that the exit had time to arrive after the
// enter.
TEST(PhysicsContacts, TriggerSpherePassesThroughWithOneTriggerEnter) {
    Engine engine;
    GameObject* ground = staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* sphere = ball(engine, "sphere", {0, 2, 0}, 0.5f, /*trigger=*/true);
    auto* log = sphere->addComponent<ContactLog>();
    auto* groundLog = ground->addComponent<ContactLog>();
    engine.runFor(2.0);
    EXPECT_LT(sphere->transform().position().y, -5.0f);  // fell straight through
    EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter:ground", "triggerExit:ground"}));
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{"triggerEnter:sphere", "triggerExit:sphere"}));
}

// The overlap itself never breaks here; only its kind changes. The solid pair therefore has to be
// closed with a collision exit and reopened as a trigger pair, or the hooks would stay unbalanced.
TEST(PhysicsContacts, TriggerSwitchedAtRuntimeTurnsSolidContactIntoTrigger) {
    Engine engine;
    staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* sphere = ball(engine, "bomb", {0, 1, 0}, 0.5f);
    auto* log = sphere->addComponent<ContactLog>();
    engine.runFor(1.0);
    ASSERT_EQ(log->count("collisionEnter:ground"), 1);
    // From here nothing carries the ball. In 0.1 seconds it sinks only slightly into a box one
    // unit thick, so it still overlaps the ground when the trigger enter is checked.
    sphere->getComponent<SphereCollider>()->setIsTrigger(true);
    engine.runFor(0.1);
    EXPECT_EQ(log->count("collisionExit:ground"), 1);
    EXPECT_EQ(log->count("triggerEnter:ground"), 1);
}

TEST(PhysicsContacts, StaticAndKinematicPairsFollowTheContactRules) {
    // Solid contacts need a non-kinematic body; trigger contacts need any body.
    Engine engine;
    // The wall, the zone and the ball share one centre, and the ball of radius 0.5 lies wholly
    // inside both boxes. A missing hook can then only come from the contact rules, not from
    // distance. Of the three pairs, wall with zone has no body, wall with ball has only a
    // kinematic one, and zone with ball is a trigger pair with a body.
    GameObject* wall = staticBox(engine, "wall", {0, 0, 0}, {2, 2, 2});
    auto* wallLog = wall->addComponent<ContactLog>();
    GameObject* staticTrigger = staticBox(engine, "zone", {0, 0, 0}, {2, 2, 2});
    staticTrigger->getComponent<BoxCollider>()->setIsTrigger(true);
    GameObject* kinematic = ball(engine, "kinematic", {0, 0, 0}, 0.5f);
    kinematic->getComponent<Rigidbody>()->setIsKinematic(true);
    auto* kinLog = kinematic->addComponent<ContactLog>();
    engine.runFor(0.2);
    EXPECT_EQ(kinLog->events, std::vector<std::string>{"triggerEnter:zone"});  // no solid contact with the wall
    EXPECT_TRUE(wallLog->events.empty());                                        // static with static: nothing
}

// The tank holds a solid pair with the ground and a trigger pair with the zone at the same time,
// and both must end whichever way it leaves. Each round has an engine of its own, so logs and
// world counts start from zero.
TEST(PhysicsContacts, DeactivatingOrDestroyingOneSideEndsItsPairs) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "deactivate");
        Engine engine;
        GameObject* ground = staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
        auto* groundLog = ground->addComponent<ContactLog>();
        // The zone spans y = 0 to 1, exactly the height of the resting ball, and stands on the
        // ground. Zone and ground are both static and make no pair, so the two logs name only the
        // tank.
        GameObject* zone = staticBox(engine, "zone", {0, 0.5f, 0}, {3, 1, 3});
        zone->getComponent<BoxCollider>()->setIsTrigger(true);
        auto* zoneLog = zone->addComponent<ContactLog>();
        GameObject* tank = ball(engine, "tank", {0, 0.5f, 0}, 0.5f);
        engine.runFor(0.5);
        ASSERT_EQ(groundLog->events, std::vector<std::string>{"collisionEnter:tank"});
        ASSERT_EQ(zoneLog->events, std::vector<std::string>{"triggerEnter:tank"});
        if (destroy) engine.destroy(tank);
        else tank->setActive(false);
        engine.frame(kFrame);
        // Running on after the exits shows that they are not repeated and that no new enter
        // follows.
        engine.runFor(0.2);
        EXPECT_EQ(groundLog->events, (std::vector<std::string>{"collisionEnter:tank", "collisionExit:tank"}));
        EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"triggerEnter:tank", "triggerExit:tank"}));
        // Only the tank had a Rigidbody, so no body is left, while the colliders of the ground and
        // the zone remain. A pair count above zero would mean the world still refers to a side
        // that has gone.
        PhysicsWorld& world = engine.service<PhysicsWorld>();
        EXPECT_EQ(world.bodyCount(), 0u);
        EXPECT_EQ(world.colliderCount(), 2u);
        EXPECT_EQ(world.contactPairCount(), 0u);
    }
}

TEST(PhysicsContacts, ExitReachesTheStayingSideWhenTheOtherIsDeactivated) {
    Engine engine;
    GameObject* zone = staticBox(engine, "zone", {0, 0, 0}, {3, 3, 3});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    GameObject* tank = ball(engine, "tank", {0, 0, 0}, 0.5f);
    // Without gravity the tank stays at the zone's centre, so switching it off is the only thing
    // that can end the pair.
    tank->getComponent<Rigidbody>()->setUseGravity(false);
    auto* tankLog = tank->addComponent<ContactLog>();
    engine.runFor(0.1);
    ASSERT_EQ(zoneLog->events, std::vector<std::string>{"triggerEnter:tank"});
    tank->setActive(false);  // exits at once, to the side that stays
    // No frame runs between the call and this check, so the exit has to be delivered inside
    // setActive itself. The tank's own log gets no exit, since its object is already inactive.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"triggerEnter:tank", "triggerExit:tank"}));
    EXPECT_EQ(tankLog->events, std::vector<std::string>{"triggerEnter:zone"});
    // The tank never moved and is still inside the zone, yet coming back counts as a new pair,
    // which brings the enters to two.
    tank->setActive(true);
    engine.runFor(0.1);
    EXPECT_EQ(zoneLog->count("triggerEnter:tank"), 2);
}

// The fire has no Rigidbody, so nothing in the simulation moves it. The world has to pick up
// changes of scale and position from the transform of a static collider.
TEST(PhysicsContacts, StaticTriggersFollowTheirObjectsMovesAndGrowth) {
    Engine engine;
    GameObject* tank = ball(engine, "tank", {0, 0, 0}, 0.5f);
    tank->getComponent<Rigidbody>()->setUseGravity(false);
    auto* tankLog = tank->addComponent<ContactLog>();
    GameObject* fire = staticBox(engine, "fire", {3, 0, 0}, {1, 1, 1});
    fire->getComponent<BoxCollider>()->setIsTrigger(true);
    engine.runFor(0.1);
    EXPECT_TRUE(tankLog->events.empty());
    // At first the fire spans x = 2.5 to 3.5 and the ball reaches only to 0.5. Scaled by 6 about
    // its centre at 3, it spans 0 to 6 and covers half of the ball. Moved to 20, it spans 17 to 23
    // and is clear again.
    fire->transform().setLocalScale(glm::vec3(6.0f));  // grows over the tank without moving
    engine.runFor(0.1);
    EXPECT_EQ(tankLog->events, std::vector<std::string>{"triggerEnter:fire"});
    fire->transform().setPosition({20, 0, 0});  // and moving it away ends the contact
    engine.runFor(0.1);
    EXPECT_EQ(tankLog->count("triggerExit:fire"), 1);
}

// The Rigidbody sits on the tank and the collider on its child. One contact must reach both
// objects, once each, so that a script works on either of them.
TEST(PhysicsContacts, HooksReachTheBodyObjectOfAChildCollider) {
    Engine engine;
    staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* tank = engine.createObject("tank");
    tank->transform().setPosition({0, 1, 0});
    tank->addComponent<Rigidbody>();
    auto* tankLog = tank->addComponent<ContactLog>();
    GameObject* hull = engine.createObject("hull", &tank->transform());
    hull->addComponent<BoxCollider>();
    auto* hullLog = hull->addComponent<ContactLog>();
    engine.runFor(1.0);
    EXPECT_EQ(tankLog->events, std::vector<std::string>{"collisionEnter:ground"});
    EXPECT_EQ(hullLog->events, std::vector<std::string>{"collisionEnter:ground"});
    EXPECT_NEAR(tank->transform().position().y, 0.5f, 0.05f);
}

// The zone spans y = 1.5 to 2.5. The tank's own box stays around the origin, while the turret's
// sphere spans 1.6 to 2.4. The zone must hear the name of the object whose collider touched it,
// not that of the object holding the Rigidbody.
TEST(PhysicsContacts, ContactNamesTheChildColliderOfABodyThatWasTouched) {
    Engine engine;
    GameObject* zone = staticBox(engine, "zone", {0, 2, 0}, {4, 1, 4});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    GameObject* tank = engine.createObject("tank");
    tank->addComponent<BoxCollider>();
    tank->addComponent<Rigidbody>()->setUseGravity(false);
    GameObject* turret = engine.createObject("turret", &tank->transform());
    turret->transform().setLocalPosition({0, 2, 0});  // only the turret reaches into the zone
    turret->addComponent<SphereCollider>()->setRadius(0.4f);
    engine.runFor(0.1);
    EXPECT_EQ(zoneLog->events, std::vector<std::string>{"triggerEnter:turret"});
}

// All four balls start at the same point and so meet the zone in the same step, which leaves time
// out as a reason for the order. The names are created out of alphabetical order, so sorting by
// name would fail too.
TEST(PhysicsContacts, HooksComeInCreationOrderOfThePairs) {
    Engine engine;
    GameObject* zone = staticBox(engine, "zone", {0, 0, 0}, {20, 2, 20});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* log = zone->addComponent<ContactLog>();
    for (const char* name : {"c", "a", "d", "b"}) {
        GameObject* o = ball(engine, name, {0, 0, 0}, 0.5f);
        o->getComponent<Rigidbody>()->setUseGravity(false);
    }
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_EQ(log->events, (std::vector<std::string>{"triggerEnter:c", "triggerEnter:a", "triggerEnter:d",
                                                     "triggerEnter:b"}));
}

// Both balls overlap the zone in the first step, so the pair of second is already waiting when the
// hook of first switches it off. The waiting enter must then be dropped for both of its sides, and
// no exit may follow for an enter that was never delivered.
TEST(PhysicsContacts, AHookThatDeactivatesAnotherObjectIsSafe) {
    // A blast hook deactivating a tank mid-delivery must not deliver to or through it afterwards.
    class Killer : public Component {
    public:
        Ref<GameObject> victim;
        void onTriggerEnter(Collider&) override {
            if (GameObject* v = victim.get()) v->setActive(false);
        }
    };
    Engine engine;
    GameObject* zone = staticBox(engine, "zone", {0, 0, 0}, {20, 2, 20});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    // Hooks come in creation order, so first has to be created before second. The other way round,
    // second would have its enter before the killer runs.
    GameObject* first = ball(engine, "first", {0, 0, 0}, 0.5f);
    GameObject* second = ball(engine, "second", {1, 0, 0}, 0.5f);
    for (GameObject* o : {first, second}) o->getComponent<Rigidbody>()->setUseGravity(false);
    auto* killer = first->addComponent<Killer>();
    killer->victim = second;
    auto* secondLog = second->addComponent<ContactLog>();
    auto* zoneLog = zone->addComponent<ContactLog>();
    engine.runFor(0.2);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(secondLog->events.empty());
    EXPECT_EQ(zoneLog->count("triggerEnter:second"), 0);
    EXPECT_EQ(zoneLog->count("triggerEnter:first"), 1);
}

// The record a collision hook reads stays its own while a hook before it, on the same object,
// takes another collider out and so runs exits inside the delivery; and it names the right sides
// again in later steps.
TEST(PhysicsContacts, ACollisionRecordSurvivesExitsRunInsideItsDelivery) {
    class Deactivator : public Component {
    public:
        Ref<GameObject> victim;
        void onCollisionEnter(const Collision&) override {
            if (GameObject* v = victim.get()) v->setActive(false);
        }
    };
    Engine engine;
    GameObject* ground = staticBox(engine, "ground", {0, -0.5f, 0}, {10, 1, 10});
    auto* groundLog = ground->addComponent<ContactLog>();
    GameObject* resting = ball(engine, "resting", {3, 0.5f, 0}, 0.5f);  // enters first: created first
    GameObject* dropped = ball(engine, "dropped", {-3, 0.5f, 0}, 0.5f);
    // This component must be added before the ContactLog so that its hook runs first. With the log
    // first, the record would be read before the nested exit happens, and the test would prove
    // nothing.
    dropped->addComponent<Deactivator>()->victim = resting;
    auto* droppedLog = dropped->addComponent<ContactLog>();
    // Stays are needed for the check in later steps. They add events but no entries to collisions,
    // which still holds just the one enter.
    droppedLog->keepStays = true;
    engine.runFor(0.3);
    EXPECT_FALSE(resting->activeSelf());
    EXPECT_EQ(groundLog->count("collisionExit:resting"), 1);  // delivered inside dropped's enter
    ASSERT_EQ(droppedLog->collisions.size(), 1u);
    const Collision& seen = droppedLog->collisions[0];
    // The nested exit tells the ground about resting. Had it overwritten the record being
    // delivered, these fields would name resting and its Rigidbody instead of the static ground.
    EXPECT_EQ(seen.collider.get(), ground->getComponent<BoxCollider>());
    EXPECT_EQ(seen.gameObject.get(), ground);
    EXPECT_EQ(seen.rigidbody.get(), nullptr);
    ASSERT_FALSE(seen.contacts.empty());
    EXPECT_GT(seen.contacts[0].normal.y, 0.9f);
    EXPECT_GT(droppedLog->count("collisionStay:ground"), 5);
    EXPECT_EQ(droppedLog->countPrefix("collisionStay:resting"), 0);
}

// Far more pairs than a handful, entering and leaving together: each one once, in creation order.
TEST(PhysicsContacts, HundredsOfPairsEachEnterAndExitOnceInCreationOrder) {
    constexpr int kBalls = 300;
    Engine engine;
    GameObject* zone = triggerZone(engine, "zone", {0, 0, 0}, {40, 2, 40});
    auto* zoneLog = zone->addComponent<ContactLog>();
    std::vector<std::string> enters, exits;
    for (int i = 0; i < kBalls; ++i) {
        const std::string name = "b" + std::to_string(i);
        // The balls stand 1.5 apart with a diameter of 0.8, so none touch each other and every
        // pair is one with the zone. They cover x = -15 to 13.5 and z = -12 to 9, well inside the
        // zone's reach of 20 each way. Ball 299, for example, is at x = 19 * 1.5 - 15 = 13.5 and z
        // = 14 * 1.5 - 12 = 9.
        floatingBall(engine, name, {(i % 20) * 1.5f - 15.0f, 0, (i / 20) * 1.5f - 12.0f}, 0.4f);
        enters.push_back("triggerEnter:" + name);
        exits.push_back("triggerExit:" + name);
    }
    engine.runFor(0.3);
    EXPECT_EQ(zoneLog->events, enters);
    EXPECT_EQ(engine.service<PhysicsWorld>().contactPairCount(), static_cast<size_t>(kBalls));
    // The zone now spans x = 480 to 520, so all 300 pairs end together. The exits must follow the
    // same creation order as the enters.
    zone->transform().setPosition({500, 0, 0});
    engine.runFor(0.1);
    std::vector<std::string> all = enters;
    all.insert(all.end(), exits.begin(), exits.end());
    EXPECT_EQ(zoneLog->events, all);
    EXPECT_EQ(engine.service<PhysicsWorld>().contactPairCount(), 0u);
}

// A side that leaves and comes back between two steps ends its pair and starts a new one.
TEST(PhysicsContacts, ASideThatLeavesAndComesBackBetweenStepsEntersAgain) {
    Engine engine;
    auto* zoneLog = triggerZone(engine, "zone", {0, 0, 0}, {3, 3, 3})->addComponent<ContactLog>();
    GameObject* tank = floatingBall(engine, "tank", {0, 0, 0}, 0.5f);
    // At 1.2 from the tank, with radii adding up to 1.0, this ball touches the zone but not the
    // tank. The world therefore holds two pairs in all.
    floatingBall(engine, "other", {0, 0, 1.2f}, 0.5f);
    engine.runFor(0.1);
    for (int round = 0; round < 3; ++round) {
        // No step runs between the two calls, so comparing overlaps from step to step would see no
        // change. Each round must still add one exit and one enter: 1 + 3 = 4 enters and 3 exits.
        tank->setActive(false);
        tank->setActive(true);
        engine.runFor(0.1);
    }
    EXPECT_EQ(zoneLog->count("triggerEnter:tank"), 4);
    EXPECT_EQ(zoneLog->count("triggerExit:tank"), 3);
    EXPECT_EQ(zoneLog->count("triggerEnter:other"), 1);  // the pair beside it is untouched
    EXPECT_EQ(zoneLog->count("triggerExit:other"), 0);
    EXPECT_EQ(engine.service<PhysicsWorld>().contactPairCount(), 2u);
}

// Hooks that take many colliders out of the world while the step's hooks are being delivered:
// no hook reaches a side that left, and the world keeps no pair of theirs.
TEST(PhysicsContacts, HooksTakingOthersOutDuringDeliveryLeaveNoStaleHooks) {
    class Sweeper : public Component {
    public:
        std::vector<Ref<GameObject>> victims;
        void onTriggerEnter(Collider&) override {
            for (Ref<GameObject>& v : victims)
                if (GameObject* o = v.get()) o->setActive(false);
        }
    };
    Engine engine;
    auto* zoneLog = triggerZone(engine, "zone", {0, 0, 0}, {20, 2, 20})->addComponent<ContactLog>();
    // Created before its victims, so its enter is delivered while all 40 of theirs are still
    // waiting in the same step.
    auto* sweeper = floatingBall(engine, "first", {0, 0, 0}, 0.5f)->addComponent<Sweeper>();
    std::vector<ContactLog*> victimLogs;
    for (int i = 0; i < 40; ++i) {
        // The grid covers x = -8 to 6 and z = 2 to 10 with 2 units between neighbours. The balls
        // touch neither each other nor the sweeper, and even the last row, centred on the zone's
        // edge at z = 10, overlaps it. Each victim thus has exactly one pair to lose.
        GameObject* v = floatingBall(engine, "v" + std::to_string(i), {(i % 8) * 2.0f - 8.0f, 0, (i / 8) * 2.0f + 2.0f}, 0.5f);
        victimLogs.push_back(v->addComponent<ContactLog>());
        sweeper->victims.emplace_back(v);
    }
    engine.runFor(0.2);
    for (ContactLog* log : victimLogs) EXPECT_TRUE(log->events.empty());
    EXPECT_EQ(zoneLog->events, std::vector<std::string>{"triggerEnter:first"});
    EXPECT_EQ(engine.service<PhysicsWorld>().contactPairCount(), 1u);
}

// Trigger spheres against boxes take a cheaper exact test than solid contacts: it must agree
// with the geometry everywhere a shell can meet a wall: inside, across faces, edges and corners,
// with the sphere or the box being the trigger, and against a box inside a tank's body.
TEST(PhysicsContacts, TriggerSpheresTouchBoxesExactlyWhereTheyOverlap) {
    constexpr float kRadius = 0.25f;
    // Turning the box makes a test along the world's axes give wrong answers, so the sphere has to
    // be measured in the box's own frame.
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    struct Case {
        const char* where;
        glm::vec3 local;  // sphere centre in the box's frame; the box spans -1..1 on each axis
        bool touches;
    };
    // A sphere touches when the nearest point of the box is within 0.25 of its centre. Across an
    // edge, 1.15 lies 0.15 out on two axes, a distance of about 0.21; 1.2 gives about 0.28 and
    // misses. At a corner, 1.12 gives about 0.21 and 1.17 about 0.29. Checking each axis alone
    // would wrongly accept both misses, since 0.2 and 0.17 are below 0.25.
    const std::vector<Case> cases = {
        {"centre inside", {0, 0, 0}, true},
        {"deep, near a face", {0.9f, 0.2f, -0.3f}, true},
        {"across a face", {1.2f, 0.3f, 0.1f}, true},
        {"clear of a face", {1.3f, 0.3f, 0.1f}, false},
        {"a hair clear of a face", {1.255f, 0.3f, 0.1f}, false},  // within Bullet's contact margin
        {"across an edge", {1.15f, 1.15f, 0}, true},
        {"clear of an edge", {1.2f, 1.2f, 0}, false},
        {"across a corner", {1.12f, 1.12f, 1.12f}, true},
        {"clear of a corner", {1.17f, 1.17f, 1.17f}, false},
        {"far away", {5, 0, 0}, false},
    };
    enum class Trigger { Sphere, Box, SphereOnTank };
    for (const Trigger trigger : {Trigger::Sphere, Trigger::Box, Trigger::SphereOnTank}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.where << (trigger == Trigger::Box ? ", box is the trigger"
                                                             : trigger == Trigger::SphereOnTank ? ", box in a tank"
                                                                                                : ""));
            Engine engine;
            GameObject* box = nullptr;
            if (trigger == Trigger::SphereOnTank) {
                GameObject* tank = engine.createObject("tank");
                tank->addComponent<Rigidbody>()->setIsKinematic(true);
                box = engine.createObject("wall", &tank->transform());
                box->transform().setLocalPosition({0, 0, 0.5f});
                box->transform().setRotation(turn);  // a body's shape is laid out as its parts stand
                box->addComponent<BoxCollider>()->setSize({2, 2, 2});
                // A second collider makes the wall one of two parts of the body. This small box
                // lies wholly inside the wall, so it does not change where the sphere first
                // touches, and its hooks carry another name than the one counted below.
                engine.createObject("hull", &tank->transform())->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
            } else {
                box = staticBox(engine, "wall", {0, 0, 0.5f}, {2, 2, 2});
                box->transform().setRotation(turn);
                box->getComponent<BoxCollider>()->setIsTrigger(trigger == Trigger::Box);
            }
            // Takes the case from the box's frame into the world. For "across a face", (1.2, 0.3,
            // 0.1) turned by 30 degrees is about (1.09, 0.3, -0.51), and adding the box's position
            // gives (1.09, 0.3, -0.01).
            const glm::vec3 at = box->transform().position() + turn * c.local;
            GameObject* shell = ball(engine, "shell", at, kRadius, trigger != Trigger::Box);
            Rigidbody* body = shell->getComponent<Rigidbody>();
            // The sphere must stay exactly where it was put, because one case is decided by a gap
            // of only 0.005.
            body->setUseGravity(false);
            if (trigger == Trigger::SphereOnTank) body->setIsKinematic(true);
            auto* log = shell->addComponent<ContactLog>();
            engine.runFor(0.1);
            EXPECT_EQ(log->count("triggerEnter:wall"), c.touches ? 1 : 0);
        }
    }
}

} // namespace
} // namespace ta
