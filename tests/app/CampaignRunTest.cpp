// The headless campaign's result lines: the missions, stars and coins of a level, and levels
// played one after the other on one data folder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/Preferences.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

// Runs the headless campaign through the command line parser and GameApp::run, then checks the
// JSON it prints, one object a line. simulate() keeps the raw text, which shows the order of the
// fields, and the parsed lines, whose values are compared. One test plays level 1 by itself; the
// other plays on from level 1 in a temporary folder, compares the summing line and the saved files
// with the level lines, and then replays level 1 on that same folder.
struct SimOutput {
    int code = -1;
    std::vector<nlohmann::json> lines;
    std::string text;
};

// A failed parse is only an EXPECT here, as ASSERT cannot leave a function that returns a value. A
// printed line that is not JSON makes json::parse throw, which fails the calling test.
SimOutput simulate(const std::vector<std::string>& args) {
    const auto parsed = CommandLine::parse(args);
    EXPECT_EQ(parsed.exitCode, -1) << parsed.output;
    std::ostringstream out, err;
    SimOutput r;
    r.code = GameApp::run(parsed.options, out, err);
    r.text = out.str();
    std::istringstream in(r.text);
    for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
    return r;
}

int sumOfRowCoins(const nlohmann::json& line) {
    int sum = 0;
    for (const auto& m : line["missions"]) sum += m["coins"].get<int>();
    return sum;
}

TEST(CampaignResultLine, ALevelsLineCarriesItsMissionsInRowOrderItsStarsCoinsAndNextLevel) {
    const SimOutput r = simulate({"--seed", "1", "sim", "--mode", "campaign", "--level", "1", "--autopilot"});
    ASSERT_EQ(r.code, 0) << r.text;
    ASSERT_EQ(r.lines.size(), 1u);
    const nlohmann::json& line = r.lines[0];
    std::vector<std::string> names;
    int achieved = 0;
    for (const auto& m : line["missions"]) {
        names.push_back(m["name"]);
        achieved += m["achieved"].get<bool>() ? 1 : 0;
        EXPECT_EQ(m["coins"].get<int>(), m["achieved"].get<bool>() ? 150 : 0) << m << ": a first play pays in full";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"kill", "skill_use", "time"}));
    // With two of the three missions achieved, two rows show 150 and one shows 0, stars is 2 and
    // coins is 300.
    EXPECT_EQ(line["stars"].get<int>(), achieved);
    EXPECT_EQ(line["coins"].get<int>(), achieved * 150);
    // Row 0 is the kill mission, which alone decides whether the next level opens; the other two
    // only add stars and coins.
    EXPECT_EQ(line["next_unlocked"].get<bool>(), line["missions"][0]["achieved"].get<bool>());
    // Written after the level's own fields, before the run's counts.
    const size_t kiar = r.text.find("\"kills_in_a_row\":"), stars = r.text.find("\"stars\":"),
                 missions = r.text.find("\"missions\":"), next = r.text.find("\"next_unlocked\":"),
                 frames = r.text.find("\"frames\":");
    EXPECT_LT(kiar, stars);
    EXPECT_LT(stars, missions);
    EXPECT_LT(missions, next);
    EXPECT_LT(next, frames);
}

// Each level only when the one before opened it; the last line sums the run. A second run on the
// same folder shows half on the rows paid before but credits stars times the reward again.
TEST(CampaignRun, LevelsFollowOneAnotherWhileEachOpensTheNextAndTheLastLineSumsThem) {
    testing::TempFolder folder;
    const std::vector<std::string> args = {"--seed", "1", "sim", "--mode", "campaign", "--level", "1", "--through",
                                           "12", "--autopilot", "--data-dir", folder.path().string()};
    const SimOutput first = simulate(args);
    ASSERT_EQ(first.code, 0) << first.text;
    // Two lines are one level and the sum, so played is at least 1 and played - 1 cannot wrap
    // around below.
    ASSERT_GE(first.lines.size(), 2u);
    const nlohmann::json& total = first.lines.back();
    ASSERT_EQ(total["event"], "campaign") << first.text;
    const size_t played = first.lines.size() - 1;
    int stars = 0, coins = 0;
    for (size_t i = 0; i < played; ++i) {
        const nlohmann::json& line = first.lines[i];
        EXPECT_EQ(line["event"], "result");
        EXPECT_EQ(line["level"].get<int>(), static_cast<int>(i) + 1);
        // The last level played is left out, because the run may end there at a lock; that case is
        // checked after the loop.
        if (i + 1 < played) {
            EXPECT_TRUE(line["next_unlocked"].get<bool>()) << "level " << i + 1 << " was followed";
        }
        stars += line["stars"].get<int>();
        coins += line["coins"].get<int>();
    }
    const nlohmann::json& last = first.lines[played - 1];
    EXPECT_TRUE(!last["next_unlocked"].get<bool>() || last["level"].get<int>() == 12) << "stopped early only at a lock";
    EXPECT_EQ(total["levels_played"].get<size_t>(), played);
    EXPECT_EQ(total["stars"].get<int>(), stars);
    EXPECT_EQ(total["coins"].get<int>(), coins);
    EXPECT_EQ(total["reached"].get<int>(), last["level"].get<int>());

    // The folder was new, so the saved money must be the coins of this run and nothing else.
    EXPECT_FLOAT_EQ(Preferences(folder.path()).getFloat(GeneralScript::kMoneyKey), static_cast<float>(coins));
    gameInfor progress;
    ASSERT_TRUE(ProgressFile(folder.path()).read(progress));
    for (size_t i = 0; i < played; ++i) {
        const nlohmann::json& line = first.lines[i];
        int kept = 0;
        for (int s : progress.levelInfor[i].arrStar) kept += s;
        EXPECT_EQ(kept, line["stars"].get<int>()) << "level " << i + 1;
        // Here isLock is true for a level that is open. Index i + 1 is level i + 2, opened by
        // level i + 1; level 2 is expected to be true whatever level 1 gave.
        EXPECT_EQ(progress.levelInfor[i + 1].isLock, i == 0 || line["next_unlocked"].get<bool>()) << "level " << i + 2;
    }

    // Ending at level 1 gives two lines, the replayed level and the sum, on a folder where its
    // rows are already paid.
    const SimOutput again = simulate({"--seed", "1", "sim", "--mode", "campaign", "--level", "1", "--through", "1",
                                "--autopilot", "--data-dir", folder.path().string()});
    ASSERT_EQ(again.lines.size(), 2u) << again.text;
    const nlohmann::json& replay = again.lines[0];
    EXPECT_EQ(replay["stars"], first.lines[0]["stars"]) << "the same seed plays the same level";
    // Two achieved missions show 300 the first time and 150 on the replay. Doubling the replay's
    // side keeps the comparison in whole numbers.
    EXPECT_EQ(sumOfRowCoins(replay) * 2, sumOfRowCoins(first.lines[0])) << "rows paid before show half";
    EXPECT_EQ(replay["coins"], first.lines[0]["coins"]) << "the credit is stars times the reward";
}

} // namespace
} // namespace ta
