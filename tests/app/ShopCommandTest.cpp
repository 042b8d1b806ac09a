// `tankarena shop open`: the start menu's own shop opens a chest headless and prints one JSON
// line; a refusal says why and exits with 4; the clock can be set only on a folder of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

namespace ta {
namespace {

using testing::TempFolder;

// The raw text is kept beside the parsed line because nlohmann::json sorts object keys, so the
// printed key order can be checked only on the text.
struct ShopRun {
    int code = -1;
    nlohmann::json line;
    std::string text;
};

struct ShopCommandTest : ::testing::Test {
    TempFolder folder;

    // Rewrites the whole preferences file, so a test calls it before its first opening. The
    // temporary stream closes at the end of the statement, which puts the balances on disk before
    // the game reads them.
    void seed(int money, int cards) {
        std::ofstream(folder.path() / "preferences.json")
            << R"({"ints":{},"floats":{"money":)" << money << R"(,"card":)" << cards << R"(},"strings":{}})";
    }
    // Goes through the real parser and GameApp::run with a fixed seed. Each call is a separate run
    // on the same folder, which is how a second opening can see the first one's timer. Without a
    // time, no --now is passed.
    ShopRun shop(const std::string& chest, const std::string& now = "") {
        std::vector<std::string> args{"--data-dir", folder.path().string(), "--seed", "3", "shop", "open", chest};
        if (!now.empty()) args.insert(args.end(), {"--now", now});
        const auto parsed = CommandLine::parse(args);
        // -1 means the parser asks for no early exit and the options can be run.
        EXPECT_EQ(parsed.exitCode, -1) << parsed.output;
        std::ostringstream out, err;
        ShopRun r;
        r.code = GameApp::run(parsed.options, out, err);
        r.text = out.str();
        // If nothing was printed this check fails first and shows the error stream, then the parse
        // below throws.
        EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << r.text << err.str();
        r.line = nlohmann::json::parse(r.text);
        return r;
    }
    // Adds up the counts of one reward kind, as a chest may give the same kind more than once; the
    // sum is 0 if it gave none.
    static long long credited(const nlohmann::json& line, const char* kind) {
        long long sum = 0;
        for (const auto& r : line["rewards"])
            if (r["kind"] == kind) sum += r["count"].get<long long>();
        return sum;
    }
};

TEST_F(ShopCommandTest, AnOpeningPrintsWhatWasPaidAndGivenAndTheBalancesAfter) {
    // 16777216 is 2^24, where a 32-bit float stops holding every integer: adding 1 would round
    // back to 16777216. The 300 cards are exactly the price, so any cards left afterwards came
    // from the chest.
    seed(16777216, 300);
    const ShopRun r = shop("gold");
    ASSERT_EQ(r.code, 0) << r.text;
    const nlohmann::json& l = r.line;
    EXPECT_EQ(l["event"], "chest");
    EXPECT_EQ(l["chest"], "gold");
    EXPECT_EQ(l["paid"], (nlohmann::json{{"money", 0}, {"card", 300}}));
    ASSERT_EQ(l["rewards"].size(), 4u);
    for (const auto& reward : l["rewards"]) {
        const std::string kind = reward["kind"];
        const bool piece = kind == "tank" || kind == "skill";
        EXPECT_TRUE(piece || kind == "money" || kind == "card") << reward;
        if (piece) {
            EXPECT_TRUE(reward["count"] >= 1 && reward["count"] <= 3) << reward;
        } else {
            EXPECT_EQ(reward["id"], -1) << reward;
        }
    }
    EXPECT_EQ(l["money"].get<long long>(), 16777216 + credited(l, "money")) << "exact past 2^24";
    EXPECT_EQ(l["card"].get<long long>(), credited(l, "card"));
    EXPECT_EQ(l["free_in"], 0);
    // The key order of the line.
    EXPECT_EQ(r.text.rfind(R"({"event":"chest","chest":"gold","paid":{"money":0,"card":300},"rewards":[)", 0), 0u);
}

TEST_F(ShopCommandTest, ARefusalSaysWhyAndExitsWithFour) {
    // Both balances fall short for all three chests, and the refusal must report them unchanged.
    seed(2999, 99);
    for (const char* chest : {"bronze", "silver", "gold"}) {
        SCOPED_TRACE(chest);
        const ShopRun r = shop(chest);
        EXPECT_EQ(r.code, 4);
        EXPECT_EQ(r.line, (nlohmann::json{{"event", "refused"}, {"chest", chest}, {"reason", "balance"},
                                          {"money", 2999}, {"card", 99}, {"free_in", 0}}));
    }
}

TEST_F(ShopCommandTest, TheFreeChestOpensOnceADayOnTheClockGiven) {
    seed(0, 0);
    const ShopRun first = shop("free", "2027-03-10T08:00:05");
    ASSERT_EQ(first.code, 0) << first.text;
    EXPECT_EQ(first.line["paid"], (nlohmann::json{{"money", 0}, {"card", 0}}));
    EXPECT_EQ(first.line["free_in"], 86400);
    // Ten seconds into the day's wait: 86400 - 10 = 86390.
    const ShopRun again = shop("free", "2027-03-10T08:00:15");
    EXPECT_EQ(again.code, 4);
    EXPECT_EQ(again.line["reason"], "timer");
    EXPECT_EQ(again.line["free_in"], 86390);
    // Exactly 24 hours after the first opening, so the boundary itself counts as free. It also
    // shows that the refused try did not restart the wait, which would leave 10 seconds.
    EXPECT_EQ(shop("free", "2027-03-11T08:00:05").code, 0);
}

TEST(ShopCommandLine, TheClockIsSetOnlyWithAFolderOfItsOwn) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // -1 is accepted and 2 is a usage error. 30 February is refused even with a folder given.
    const Case cases[] = {
        {{"shop", "open", "gold"}, -1},
        {{"--data-dir", "/tmp/x", "shop", "open", "free", "--now", "2027-01-31T23:30:00"}, -1},
        {{"shop", "open", "free", "--now", "2027-01-31T23:30:00"}, 2},
        {{"--data-dir", "/tmp/x", "shop", "open", "free", "--now", "2027-02-30T23:30:00"}, 2},
        {{"shop", "open", "platinum"}, 2},
        {{"shop"}, 2},
    };
    for (const Case& c : cases) {
        const auto r = CommandLine::parse(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << ::testing::PrintToString(c.args) << r.output;
    }
}

} // namespace
} // namespace ta
