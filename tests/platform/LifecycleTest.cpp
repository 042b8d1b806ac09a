// The order in which the engine calls component hooks.
#include <gtest/gtest.h>

#include "EventLog.h"

namespace ta {
namespace {

using testing::EventLog;
using testing::Recorder;
using testing::addRecorder;

constexpr double kFrame = 1.0 / 60.0;

// The recorders are added parent first, and both expected lists name the root ahead of the hull,
// so the test pins down the order between objects as well as between hooks.
TEST(Lifecycle, InstantiateWakesTheWholeTreeBeforeReturningAndStartsLater) {
    // Locals are destroyed in reverse order, so a log declared ahead of the engine outlives the
    // engine and the recorders that were given a reference to it.
    EventLog log;
    Engine engine;
    Prefab tank("Tank", [&](GameObject& root) {
        addRecorder(&root, log, "root");
        GameObject* child = root.engine().createObject("Hull", &root.transform());
        addRecorder(child, log, "hull");
        // The root's awake must see its child already built.
        root.getComponent<Recorder>()->onAwake = [&](Recorder& r) {
            log.add(r.transform().childCount() == 1 ? "root.sawChild" : "root.noChild");
        };
    });
    GameObject* t = engine.instantiate(tank);
    // The 7 comes back in the event as root.start:7, while the hull, whose field nobody sets, logs
    // hull.start:0.
    t->getComponent<Recorder>()->field = 7;  // written right after instantiate: start must see it
    EXPECT_EQ(t->name(), "Tank(Clone)");
    // Each object gets awake and onEnable as a pair before the next object gets its own, and no
    // start is in the list yet because no frame has run.
    EXPECT_EQ(log.events, (std::vector<std::string>{"root.awake", "root.sawChild", "root.onEnable",
                                                    "hull.awake", "hull.onEnable"}));
    log.clear();
    // A frame of 0.02 s holds exactly one fixed step, so fixedUpdate appears once per object. Each
    // hook goes through both objects before the next hook begins.
    engine.frame(0.02);
    EXPECT_EQ(log.events, (std::vector<std::string>{"root.start:7", "hull.start:0", "root.fixedUpdate",
                                                    "hull.fixedUpdate", "root.update", "hull.update",
                                                    "root.lateUpdate", "hull.lateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedInsideUpdateStartsAndUpdatesFromTheNextStartPoint) {
    EventLog log;
    Engine engine;
    Recorder* spawner = addRecorder(engine.createObject("spawner"), log, "spawner");
    // The hook runs in every frame, so this flag limits the test to a single extra object.
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        if (spawned) return;
        spawned = true;
        // Hooks wait until the function passed to build has returned, so the object is complete
        // when it wakes. That still happens inside this frame, as the late.awake check shows.
        engine.build([&] { addRecorder(engine.createObject("late"), log, "late"); });
    };
    engine.frame(kFrame);  // no fixed step at 1/60 on the first frame
    EXPECT_TRUE(log.has("late.awake"));
    EXPECT_FALSE(log.has("late.update"));  // not in the pass that created it
    EXPECT_FALSE(log.has("late.start:0"));
    EXPECT_FALSE(log.has("late.lateUpdate"));
    // Dropping the first frame's events makes both comparisons below speak about the second frame
    // alone.
    log.clear();
    engine.frame(kFrame);
    EXPECT_LT(log.indexOf("late.start:0"), log.indexOf("late.update"));
    EXPECT_LT(log.indexOf("spawner.update"), log.indexOf("late.update"));  // creation order
}

TEST(Lifecycle, CreatedInactiveWakesOnlyWhenActivated) {
    EventLog log;
    Engine engine;
    GameObject* o = nullptr;
    // The object is switched off inside build, before anything has woken. An object deactivated
    // after waking would log awake, onEnable and onDisable, and the empty log below would not
    // hold.
    engine.build([&] {
        o = engine.createObject("dormant");
        addRecorder(o, log, "d");
        o->setActive(false);
    });
    engine.runFor(0.1);
    EXPECT_TRUE(log.events.empty());
    o->setActive(true);
    // Waking happens inside setActive itself, with no frame needed. Start is not in the list, as
    // it waits for the frame that follows.
    EXPECT_EQ(log.events, (std::vector<std::string>{"d.awake", "d.onEnable"}));
    engine.frame(kFrame);
    EXPECT_TRUE(log.has("d.start:0"));
    o->setActive(false);
    o->setActive(true);
    // Awake comes once in an object's life, while onEnable follows each activation: one for the
    // first and one for the off and on again, with a single onDisable between them.
    EXPECT_EQ(log.count("d.awake"), 1);
    EXPECT_EQ(log.count("d.onEnable"), 2);
    EXPECT_EQ(log.count("d.onDisable"), 1);
}

TEST(Lifecycle, DisabledComponentAndInactiveObjectGetNoFrameHooks) {
    EventLog log;
    Engine engine;
    Recorder* off = addRecorder(engine.createObject("off"), log, "off");
    off->setEnabled(false);
    GameObject* parent = engine.createObject("parent");
    addRecorder(engine.createObject("child", &parent->transform()), log, "child");
    parent->setActive(false);
    // Both recorders woke when they were added and were disabled afterwards, so those events are
    // thrown away. No frame has run yet, so neither has started.
    log.clear();
    engine.runFor(0.2);
    for (const std::string& e : log.events) {
        // Two spellings are needed because find is case sensitive: "update" matches the plain
        // hook, "Update" matches fixedUpdate and lateUpdate.
        EXPECT_EQ(e.find("update"), std::string::npos) << e;
        EXPECT_EQ(e.find("Update"), std::string::npos) << e;
    }
    EXPECT_FALSE(log.has("off.start:0"));  // start waits until the component is enabled
    off->setEnabled(true);
    engine.frame(kFrame);
    EXPECT_TRUE(log.has("off.onEnable"));
    EXPECT_LT(log.indexOf("off.start:0"), log.indexOf("off.update"));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeOnce) {
    EventLog log;
    Engine engine;
    GameObject* a = engine.createObject("a");
    GameObject* b = engine.createObject("b", &a->transform());
    GameObject* c = engine.createObject("c", &b->transform());
    // The top object has no recorder, so an exact list of events can speak for b and c alone.
    addRecorder(b, log, "b");
    addRecorder(c, log, "c");
    c->setActive(false);
    log.clear();
    a->setActive(false);
    EXPECT_EQ(log.events, (std::vector<std::string>{"b.onDisable"}));  // c was already inactive
    EXPECT_FALSE(c->activeInHierarchy());
    // This sets only c's own flag. It takes effect when the top object is activated, which is why
    // both b and c are enabled there.
    c->setActive(true);  // parent still inactive: nothing wakes
    EXPECT_TRUE(log.events.size() == 1);
    a->setActive(true);
    EXPECT_TRUE(log.has("b.onEnable"));
    EXPECT_TRUE(log.has("c.onEnable"));
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
    EventLog log;
    Engine engine;
    GameObject* shelf = engine.createObject("shelf");
    shelf->setActive(false);
    GameObject* o = engine.createObject("o");
    addRecorder(o, log, "o");
    log.clear();
    o->transform().setParent(&shelf->transform());
    EXPECT_EQ(log.events, (std::vector<std::string>{"o.onDisable"}));
    // A null parent makes the object a root again, out from under the inactive shelf, so it is
    // enabled at once and counts as a root beside the shelf.
    o->transform().setParent(nullptr);
    EXPECT_EQ(log.events.back(), "o.onEnable");
    EXPECT_EQ(engine.rootObjects().size(), 2u);
}

// Starts that wait (disabled, or on an inactive object) keep the order in which their components
// joined, ahead of the ones made since, whatever order they are released in; one destroyed while
// it waits is simply never started.
TEST(Lifecycle, WaitingStartsKeepTheirOrderAndADestroyedOneIsDropped) {
    EventLog log;
    Engine engine;
    Recorder* first = addRecorder(engine.createObject("first"), log, "first");
    first->setEnabled(false);
    GameObject* shelf = engine.createObject("shelf");
    shelf->setActive(false);
    // This start is held back by the inactive parent, while first and gone are held back by their
    // own disabled components. Both kinds of waiting must share one order.
    GameObject* second = engine.createObject("second", &shelf->transform());
    addRecorder(second, log, "second");
    Recorder* gone = addRecorder(engine.createObject("gone"), log, "gone");
    gone->setEnabled(false);
    engine.runFor(0.2);
    EXPECT_FALSE(log.has("first.start:0"));
    EXPECT_FALSE(log.has("second.start:0"));

    engine.destroy(&gone->gameObject());
    engine.frame(kFrame);
    second->transform().setParent(nullptr);  // off the inactive shelf: awake now
    // The release order is second, then first, the reverse of how they joined, so starting them in
    // order of release would fail the comparisons below.
    first->setEnabled(true);
    addRecorder(engine.createObject("newer"), log, "newer");
    engine.frame(kFrame);
    const int a = log.indexOf("first.start:0"), b = log.indexOf("second.start:0"), c = log.indexOf("newer.start:0");
    // With a known to be found, b and c must have been found too, since each has to be larger than
    // the one before.
    ASSERT_GE(a, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_FALSE(log.has("gone.start:0"));
}

// The frame hooks run in the order components joined, not the order they started in.
TEST(Lifecycle, FrameHooksRunInJoiningOrderWhateverOrderTheyStartedIn) {
    EventLog log;
    Engine engine;
    Recorder* late = addRecorder(engine.createObject("late"), log, "late");
    // This component joins first but starts second, so joining order and starting order differ and
    // the test can tell them apart.
    late->setEnabled(false);
    addRecorder(engine.createObject("early"), log, "early");
    engine.frame(kFrame);
    late->setEnabled(true);
    engine.frame(kFrame);
    ASSERT_LT(log.indexOf("early.start:0"), log.indexOf("late.start:0"));
    // Both have started by now, so the next frame shows the settled order without any start
    // events.
    log.clear();
    engine.frame(kFrame);
    EXPECT_LT(log.indexOf("late.update"), log.indexOf("early.update"));
    EXPECT_LT(log.indexOf("late.lateUpdate"), log.indexOf("early.lateUpdate"));
}

} // namespace
} // namespace ta
