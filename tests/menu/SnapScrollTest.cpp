// The map carousel: where a released bar settles, the map it publishes meanwhile, the panes'
// scales, a single pane or none, and diagnostics only on a change.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include <spdlog/sinks/ostream_sink.h>

#include "menu/SnapScroll.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Scrollbar.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Carousel : ::testing::Test {
    Engine engine;
    SnapScroll* snap = nullptr;
    Scrollbar* bar = nullptr;

    void SetUp() override { GeneralScript::restoreInitialValues(); }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    void build(int panes) {
        GameObject* content = engine.createObject("Content");
        for (int i = 0; i < panes; ++i) engine.createObject("Pane" + std::to_string(i), &content->transform());
        snap = content->addComponent<SnapScroll>();
        bar = engine.createObject("Bar")->addComponent<Scrollbar>();
        snap->scrollBar = bar;
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // The player drags the bar to `value` and lets go.
    void release(float value) {
        snap->Scrolling(true);
        bar->setValue(value);
        frames(1);
        snap->Scrolling(false);
    }
    float paneScale(int i) { return snap->transform().child(i)->localScale().x; }
};

struct Release {
    float at;
    int pane;  // where it settles, and the map published from the first frame of the settle
};

class SevenPanes : public Carousel, public ::testing::WithParamInterface<Release> {};

TEST_P(SevenPanes, SettleOnThePaneWhoseWindowHoldsTheReleaseAndPublishItMeanwhile) {
    build(7);
    release(GetParam().at);
    frames(1);
    EXPECT_EQ(GeneralScript::numSelectMaps, GetParam().pane) << "published while it settles";
    frames(120);
    EXPECT_NEAR(bar->value(), GetParam().pane / 6.0f, 1e-3f);
    EXPECT_EQ(snap->selectedPanID, GetParam().pane);
    EXPECT_EQ(GeneralScript::numSelectMaps, GetParam().pane);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(paneScale(i), i == GetParam().pane ? 1.0f : 0.8f, 1e-3f) << "pane " << i;
}

// 0.25 lies exactly between the windows of panes 1 and 2: it goes to the lower one, and only there.
INSTANTIATE_TEST_SUITE_P(Releases, SevenPanes,
                         ::testing::Values(Release{0.25f, 1}, Release{0.52f, 3}, Release{0.35f, 2}, Release{0.0f, 0},
                                           Release{0.08f, 0}, Release{0.9f, 5}, Release{1.0f, 6}));

TEST_F(Carousel, TheBarGlidesATenthOfTheWayEachFrame) {
    build(7);
    release(0.52f);
    frames(1);
    EXPECT_NEAR(bar->value(), 0.52f + (0.5f - 0.52f) * 0.1f, 1e-5f);
}

TEST_F(Carousel, WhileDraggingTheMapStaysAndTheBarIsLeftAlone) {
    build(7);
    snap->Scrolling(true);
    for (float v : {0.3f, 0.6f, 0.71f}) {
        bar->setValue(v);
        frames(1);
        EXPECT_FLOAT_EQ(bar->value(), v);
        EXPECT_FLOAT_EQ(snap->scroll_pos, v);
        EXPECT_EQ(GeneralScript::numSelectMaps, 0);
    }
}

TEST_F(Carousel, OnePaneRestsAtZeroAndNoneIsNoFault) {
    build(1);
    release(0.7f);
    frames(3);
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_FALSE(std::isnan(snap->scroll_pos));
    EXPECT_EQ(GeneralScript::numSelectMaps, 0);
    EXPECT_NEAR(paneScale(0), 1.0f, 1e-6f);

    Carousel::TearDown();
    build(0);
    release(0.4f);
    frames(3);
    EXPECT_EQ(GeneralScript::numSelectMaps, 0);
    EXPECT_TRUE(snap->pos.empty());
}

TEST_F(Carousel, SnapToBringsAPaneToTheCentreAndPublishesItAtOnce) {
    build(7);
    snap->snapTo(4);
    EXPECT_EQ(GeneralScript::numSelectMaps, 4);
    frames(150);
    EXPECT_NEAR(bar->value(), 4 / 6.0f, 1e-3f);
    snap->snapTo(99);
    EXPECT_EQ(GeneralScript::numSelectMaps, 6) << "kept within the panes";
}

TEST_F(Carousel, DiagnosticsAreWrittenOnlyWhenAValueChanges) {
    std::ostringstream out;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out);
    Log::addSink(sink);
    sink->set_pattern("%l %v");
    build(7);
    frames(30);  // settled on pane 0 from the start: nothing changes
    release(0.52f);
    frames(2);
    Log::removeSink(sink);
    std::istringstream lines(out.str());
    int ids = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("value ") == std::string::npos) continue;
        EXPECT_EQ(line.rfind("debug", 0), 0u) << line;
        if (line.find("value ID : ") != std::string::npos) ++ids;
    }
    EXPECT_EQ(ids, 2) << out.str();  // pane 0 at the start, pane 3 after the release
}

} // namespace
} // namespace ta
