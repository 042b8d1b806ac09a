// Deferred and delayed destruction, and weak handles.
#include <gtest/gtest.h>

#include "EventLog.h"

namespace ta {
namespace {

using testing::EventLog;
using testing::Recorder;
using testing::addRecorder;

// Steps an engine through frames of a fixed length and checks when destroyed objects and
// components really go. A destroy() call only schedules: the target stays in place until the end
// of a frame() call, and from then on a Ref to it reads null. Recorder components write their
// callbacks to an EventLog, from which the tests read what was called and in which order. A raw
// pointer to a destroyed object must not be used after that frame, so the tests ask the Ref
// instead.
constexpr double kFrame = 1.0 / 60.0;

TEST(Destroy, TakesEffectAtTheEndOfTheFrame) {
    EventLog log;
    Engine engine;
    GameObject* parent = engine.createObject("parent");
    GameObject* child = engine.createObject("child", &parent->transform());
    Recorder* rec = addRecorder(child, log, "child");
    Ref<GameObject> ref(child);
    Ref<Recorder> compRef(rec);
    int childCountDuringFrame = -1;
    Recorder* watcher = addRecorder(engine.createObject("watcher"), log, "watcher");
    watcher->onUpdate = [&](Recorder&) {
        // The count is -1 until the first update and no longer negative afterwards, so destroy()
        // is called once and a later update would not pass on a pointer to a dead child.
        if (childCountDuringFrame >= 0) return;
        engine.destroy(child);
        childCountDuringFrame = parent->transform().childCount();
    };
    const size_t before = engine.objectCount();
    engine.frame(kFrame);
    EXPECT_EQ(childCountDuringFrame, 1);  // still a child until the end of the frame
    EXPECT_EQ(parent->transform().childCount(), 0);
    // Parent, child and watcher make three objects before the frame; only the child goes.
    EXPECT_EQ(engine.objectCount(), before - 1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_LT(log.indexOf("child.onDisable"), log.indexOf("child.onDestroy"));
}

// Clearing a container: the children stay counted until the frame ends; hidden at once only when
// asked, so a layout of this frame can forget them; the parent itself stays.
TEST(Destroy, DestroyChildrenClearsAContainerAtTheFrameEnd) {
    for (const bool hideNow : {false, true}) {
        SCOPED_TRACE(hideNow ? "hidden at once" : "kept visible");
        Engine engine;
        GameObject* parent = engine.createObject("list");
        Ref<GameObject> a(engine.createObject("a", &parent->transform()));
        Ref<GameObject> b(engine.createObject("b", &parent->transform()));
        engine.createObject("grandchild", &b->transform());
        engine.destroyChildren(parent->transform(), hideNow);
        EXPECT_EQ(parent->transform().childCount(), 2);
        EXPECT_EQ(a->activeSelf(), !hideNow);
        EXPECT_EQ(b->activeSelf(), !hideNow);
        engine.frame(kFrame);
        EXPECT_FALSE(a);
        EXPECT_FALSE(b);
        EXPECT_EQ(parent->transform().childCount(), 0);
        // The grandchild was never named to destroyChildren() but goes with b, so of four objects
        // only the list is left.
        EXPECT_EQ(engine.objectCount(), 1u);
    }
}

TEST(Destroy, DestroyingTwiceOrADeadObjectIsHarmless) {
    Engine engine;
    GameObject* o = engine.createObject("o");
    Ref<GameObject> ref(o);
    engine.destroy(o);
    // The object is still alive here, because the first call only scheduled it, so the same target
    // is handed in twice within one frame.
    engine.destroy(o);
    engine.frame(kFrame);
    EXPECT_FALSE(ref);
    engine.destroy(ref.get());  // null
    engine.frame(kFrame);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(Destroy, DelayedDestroyHappensAtTheFrameItsTimeIsReached) {
    Engine engine;
    GameObject* o = engine.createObject("shell");
    Ref<GameObject> ref(o);
    engine.destroy(o, 0.5);
    int frames = 0;
    // The cap of 100 frames turns a destruction that never comes into a failed count instead of an
    // endless loop.
    while (ref && frames < 100) {
        engine.frame(kFrame);
        ++frames;
    }
    // Half a second at 60 frames a second is 30 frames. One more or less is allowed, since a sum
    // of rounded 1/60 steps can land just beside 0.5.
    EXPECT_NEAR(frames, 30, 1);
}

TEST(Destroy, SubtreeGoesWithItsRootAndRefsToChildrenReadNull) {
    EventLog log;
    Engine engine;
    GameObject* root = engine.createObject("root");
    GameObject* kid = engine.createObject("kid", &root->transform());
    addRecorder(kid, log, "kid");
    Ref<Transform> kidTransform(&kid->transform());
    engine.destroy(root);
    engine.frame(kFrame);
    EXPECT_FALSE(kidTransform);
    EXPECT_TRUE(log.has("kid.onDestroy"));
    EXPECT_TRUE(engine.rootObjects().empty());
}

TEST(Destroy, DestroyDuringOnDestroyIsHandledInTheSameFrame) {
    Engine engine;
    GameObject* a = engine.createObject("a");
    GameObject* b = engine.createObject("b");
    Ref<GameObject> rb(b);
    struct Chain : Component {
        GameObject* next = nullptr;
        // Runs while the destruction of its own object is being carried out, so b is added to work
        // already under way. The single frame() call below has to take both.
        void onDestroy() override { engine().destroy(next); }
    };
    a->addComponent<Chain>()->next = b;
    engine.destroy(a);
    engine.frame(kFrame);
    EXPECT_FALSE(rb);
}

TEST(Destroy, ComponentAloneIsRemovedAtTheEndOfTheFrame) {
    EventLog log;
    Engine engine;
    GameObject* o = engine.createObject("o");
    Recorder* r = addRecorder(o, log, "r");
    engine.frame(kFrame);
    engine.destroy(r);
    // The component can still be found between destroy() and the end of the next frame, so code
    // running in between may still meet it.
    EXPECT_NE(o->getComponent<Recorder>(), nullptr);
    engine.frame(kFrame);
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    EXPECT_TRUE(log.has("r.onDestroy"));
    // Emptying the log leaves only what the following frame adds, which must be nothing once the
    // component is gone.
    log.clear();
    engine.frame(kFrame);
    EXPECT_TRUE(log.events.empty());
}

} // namespace
} // namespace ta
