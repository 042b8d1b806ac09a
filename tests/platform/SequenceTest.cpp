// Timed sequences and delayed calls: when they resume and when they end.
#include <gtest/gtest.h>

#include "EventLog.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class Host : public Component {
public:
    std::vector<std::string> log;
    unsigned long long resumedFrame = 0;

    Sequence waitOneSecond() {
        log.push_back("begin");
        co_await waitSeconds(1.0);
        resumedFrame = Time::frameCount();
        log.push_back("end");
    }
    // The name is taken by value so that the coroutine keeps its own copy across the wait.
    Sequence inner(std::string name) {
        log.push_back(name + ".in");
        co_await nextFrame();
        log.push_back(name + ".out");
    }
    Sequence outer() {
        log.push_back("outer.begin");
        // Awaiting another sequence suspends this one until the inner one has ended, so "b" cannot
        // begin before "a.out" is logged.
        co_await inner("a");
        co_await inner("b");
        log.push_back("outer.end");
    }
    Sequence forever() {
        for (;;) {
            log.push_back("tick");
            co_await nextFrame();
        }
    }
    // The flag is read again at each check through the pointer, so the caller's variable must live
    // as long as the sequence.
    Sequence untilFlag(bool* flag) {
        co_await waitUntil([flag] { return *flag; });
        log.push_back("flag");
    }
    Sequence atEnd() {
        co_await endOfFrame();
        log.push_back("endOfFrame");
    }
    Sequence thrower() {
        // The wait moves the exception out of startSequence and into a later engine frame, where
        // the engine has to deal with it.
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

// Members are initialised in the order they are declared, and each needs the one above it: the
// engine makes the object, which makes the host.
struct SequenceFixture : ::testing::Test {
    Engine engine;
    GameObject* object = engine.createObject("host");
    Host* host = object->addComponent<Host>();
};

TEST_F(SequenceFixture, OneSecondAtSixtyFramesResumesSixtyFramesLater) {
    engine.runFor(0.5);  // start mid-run so time is not zero
    const unsigned long long k = engine.time().frameCount;
    host->startSequence(host->waitOneSecond());
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));  // runs at once up to the wait
    engine.runFor(2.0);
    ASSERT_EQ(host->log.size(), 2u);
    // One second is 60 frames of 1/60 s. Starting at frame 30, the sequence should resume at 90,
    // and the margin of one allows for rounding in the summed time.
    EXPECT_NEAR(static_cast<double>(host->resumedFrame), static_cast<double>(k + 60), 1.0);
}

TEST_F(SequenceFixture, NestedSequencesRunInOrder) {
    host->startSequence(host->outer());
    // The chain holds two waits of a frame each, so four frames leave some to spare.
    for (int i = 0; i < 4; ++i) engine.frame(kFrame);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer.begin", "a.in", "a.out", "b.in", "b.out", "outer.end"}));
}

TEST_F(SequenceFixture, StopByHandleAndByDeactivation) {
    SequenceHandle h = host->startSequence(host->forever());
    engine.frame(kFrame);
    EXPECT_TRUE(h.running());
    h.stop();
    EXPECT_FALSE(h.running());
    // The sequence would tick in each frame, so an unchanged count shows that stopping took hold
    // at once.
    const size_t ticks = host->log.size();
    engine.runFor(0.2);
    EXPECT_EQ(host->log.size(), ticks);

    // This one is suspended inside its inner sequence, so deactivation has to end a whole chain
    // and not just a sequence that waits by itself.
    SequenceHandle nested = host->startSequence(host->outer());
    host->startSequence(host->forever());
    object->setActive(false);
    EXPECT_FALSE(nested.running());
    host->log.clear();
    object->setActive(true);
    engine.runFor(0.2);
    EXPECT_TRUE(host->log.empty());  // reactivating does not bring them back
}

TEST_F(SequenceFixture, DestroyingTheOwnerEndsItsWork) {
    host->startSequence(host->forever());
    bool called = false;
    host->invoke(0.5, [&] { called = true; });
    engine.destroy(object);
    engine.frame(kFrame);
    engine.runFor(1.0);
    // The call was due after 0.5 s and a full second has passed. The result is kept in a local
    // because the host no longer exists to be asked.
    EXPECT_FALSE(called);
}

TEST_F(SequenceFixture, WaitUntilAndEndOfFrame) {
    bool flag = false;
    host->startSequence(host->untilFlag(&flag));
    engine.runFor(0.1);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    engine.frame(kFrame);
    EXPECT_EQ(host->log, (std::vector<std::string>{"flag"}));
    host->startSequence(host->atEnd());
    // The size is still 1 because the new sequence has run only up to its wait, which comes before
    // it logs.
    EXPECT_EQ(host->log.size(), 1u);
    engine.frame(kFrame);
    EXPECT_EQ(host->log.back(), "endOfFrame");
}

TEST_F(SequenceFixture, DelayedCallRunsOnceWhenItsTimeComes) {
    int calls = 0;
    unsigned long long at = 0;
    const unsigned long long k = engine.time().frameCount;
    host->invoke(0.5, [&] {
        ++calls;
        at = Time::frameCount();
    });
    engine.runFor(1.0);
    EXPECT_EQ(calls, 1);
    // Half a second is 30 frames of 1/60 s, with one frame allowed for rounding.
    EXPECT_NEAR(static_cast<double>(at), static_cast<double>(k + 30), 1.0);
    host->invoke(0.5, [&] { ++calls; });
    // Switching the object off drops the pending call, and switching it on again does not restore
    // it, so the count stays at 1.
    object->setActive(false);
    object->setActive(true);
    engine.runFor(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceFixture, ThrowingSequenceIsStoppedAndTheGameGoesOn) {
    SequenceHandle h = host->startSequence(host->thrower());
    engine.frame(kFrame);
    // The first frame resumes the sequence and meets the exception; this second one shows that the
    // engine can still run.
    engine.frame(kFrame);
    EXPECT_FALSE(h.running());
}

TEST_F(SequenceFixture, FixedStepWaitResumesInTheNextFixedStep) {
    struct Stepper : Component {
        int resumed = 0;
        Sequence run() {
            for (int i = 0; i < 3; ++i) {
                co_await fixedStep();
                // EXPECT and not ASSERT, because a failing ASSERT uses a plain return, which a
                // coroutine cannot contain.
                EXPECT_TRUE(Engine::current().time().inFixedStep);
                ++resumed;
            }
        }
    };
    auto* s = object->addComponent<Stepper>();
    s->startSequence(s->run());
    engine.frame(0.02);
    EXPECT_EQ(s->resumed, 1);
    // 0.04 s holds two fixed steps of 0.02 s, and the wait must resume in each of them: 1 + 2 = 3.
    engine.frame(0.04);
    EXPECT_EQ(s->resumed, 3);
}

TEST_F(SequenceFixture, StartOnInactiveObjectDoesNothing) {
    object->setActive(false);
    SequenceHandle h = host->startSequence(host->forever());
    EXPECT_FALSE(h.running());
    // The sequence logs a tick before its first wait, so an empty log proves that its body was
    // never entered.
    EXPECT_TRUE(host->log.empty());
}

} // namespace
} // namespace ta
