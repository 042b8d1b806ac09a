// The engine's outside services: which links may be opened, the main-thread queue, the screen
// capture with and without a renderer, and the frame-rate target.
#include <thread>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/fakes/FakeDesktop.h"
#include "platform/outside/FramePacing.h"
#include "platform/outside/MainThreadQueue.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/ScreenCapture.h"

namespace ta::testing {
namespace {

// Exercises the link opener, the main-thread queue, the screen capture and the frame-rate target
// without a real desktop or renderer. The queue is built on its own, while the other services come
// from an Engine through service<T>(). Queue and capture work alike: callers hand in callbacks,
// which wait until drain() or serveFrame() runs them, so the tests check counters both before and
// after that call.
TEST(OutsideServices, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://tankarena.test/store", true},
        {"http://tankarena.test/", true},
        {"HTTPS://tankarena.test/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"https://", false},
        {"", false},
        {"ftp://tankarena.test/", false},
        {"https://tankarena.test/a b", false},
        {" https://tankarena.test/", false},
    };
    Engine engine;
    // The unique_ptr hands the opener over to the service, and this raw pointer only looks into
    // it. It is good for as long as the service keeps that opener, so the test must not set
    // another one while still reading it.
    auto* opener = new FakeLinkOpener;
    engine.service<OutsideServices>().setLinkOpener(std::unique_ptr<LinkOpener>(opener));
    for (const Case& c : cases) {
        // One opener collects the links of all cases, so each case is judged by how much the list
        // grew, not by its size.
        const size_t before = opener->opened.size();
        engine.service<OutsideServices>().openLink(c.url);
        EXPECT_EQ(opener->opened.size() - before, c.opened ? 1u : 0u) << '"' << c.url << '"';
    }
}

TEST(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnlyWhenDrained) {
    MainThreadQueue queue;
    // The list needs no lock, because the posted work runs in drain() on this thread after the
    // joins. If post() ran work at once, four threads would push into it together.
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&queue, &ran, t] {
            for (int i = 0; i < 100; ++i) queue.post([&ran, t] { ran.push_back(t); });
        });
    for (std::thread& t : threads) t.join();
    EXPECT_TRUE(ran.empty());
    queue.drain();
    // Four threads with 100 posts each make 400, so a smaller number means a post was lost between
    // threads.
    EXPECT_EQ(ran.size(), 400u);
    EXPECT_TRUE(queue.empty());
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    queue.post([&] {
        ++runs;
        // Posted from inside a running drain(). Leaving it for the next one keeps work that posts
        // itself again from holding a single drain forever.
        queue.post([&] { ++runs; });
    });
    queue.drain();
    EXPECT_EQ(runs, 1);
    queue.drain();
    EXPECT_EQ(runs, 2);
}

TEST(ScreenCapture, WithoutARendererARequestIsRefused) {
    Engine engine;
    ScreenCapture& capture = engine.service<ScreenCapture>();
    bool called = false;
    EXPECT_FALSE(capture.request([&](const PixelImage&) { called = true; }));
    // Serving a frame after the refusal shows that the refused callback was not kept for later.
    capture.serveFrame();
    EXPECT_FALSE(called);
}

TEST(ScreenCapture, RequestsAreServedFromTheNextDrawnFrameOnce) {
    Engine engine;
    ScreenCapture& capture = engine.service<ScreenCapture>();
    int reads = 0;
    capture.attach([&] {
        ++reads;
        PixelImage image;
        image.width = image.height = 2;
        // Two by two pixels of four bytes each take 16 bytes.
        image.rgba.assign(16, 9);
        return image;
    });
    int served = 0;
    ASSERT_TRUE(capture.request([&](const PixelImage& frame) { served += frame.width; }));
    ASSERT_TRUE(capture.request([&](const PixelImage& frame) { served += frame.width; }));
    EXPECT_EQ(served, 0);
    capture.serveFrame();
    // The second call must find nothing waiting. Two requests add a width of 2 each, giving 4;
    // were they served again, the sum would be 8 and the reads 2.
    capture.serveFrame();
    EXPECT_EQ(served, 4);
    EXPECT_EQ(reads, 1) << "one read of the frame serves every request of that frame";
}

TEST(FramePacing, ATargetGivesTheFrameLength) {
    Engine engine;
    FramePacing& pacing = engine.service<FramePacing>();
    // With no target set the length is 0.0, so a caller has to treat zero as no target and not as
    // a frame length to divide by.
    EXPECT_EQ(pacing.targetFrameSeconds(), 0.0);
    pacing.setTargetFrameRate(60);
    EXPECT_DOUBLE_EQ(pacing.targetFrameSeconds(), 1.0 / 60.0);
    // A negative rate is stored as 0, which keeps a negative frame length from being derived from
    // it.
    pacing.setTargetFrameRate(-5);
    EXPECT_EQ(pacing.targetFrameRate(), 0);
}

} // namespace
} // namespace ta::testing
