// The campaign played with its economy: what the run spends goes through the start menu's own
// chest shop and inventory (balances, pieces and records replayed from its draws), a lost level
// is played again on the run's one random sequence, and --tries bounds the run.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/PlayerSpending.h"
#include "menu/UpgradeRule.h"
#include "platform/Preferences.h"
#include "state/Balances.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

using nlohmann::json;
using testing::TempFolder;

// One finished run. `code` stays -1 until GameApp::run returns, and `lines` holds `text` parsed
// one JSON object per line, in the order printed.
struct RunOutput {
    int code = -1;
    std::vector<json> lines;
    std::string text;

    // Keeps the printed order, so the i-th "result" and the i-th "spending" can be paired by
    // index. Each line must carry an "event" key, because reading a missing key from a const json
    // object is not allowed.
    std::vector<json> of(const std::string& event) const {
        std::vector<json> found;
        for (const json& l : lines)
            if (l["event"] == event) found.push_back(l);
        return found;
    }
};

// Every test gets its own fixture and so its own folder, but runs within one test share it: a
// second run starts from what the first one stored unless the folder is emptied in between.
struct EconomyRunTest : ::testing::Test {
    TempFolder folder;

    // Replaces the whole preferences file, so other stored values are lost and no card balance is
    // set. The stream is a temporary: it closes at the end of the statement, and the file is
    // complete before a run reads it.
    void seedCoins(int coins) {
        std::ofstream(folder.path() / "preferences.json")
            << R"({"ints":{"money":)" << coins << R"(},"floats":{},"strings":{}})";
    }
    // Starts from the default record, applies `change`, and returns exactly what was written, so a
    // replay can begin from the same record as the run.
    gameInfor seedProgress(const std::function<void(gameInfor&)>& change) {
        gameInfor g = DefaultProgress::record();
        change(g);
        EXPECT_TRUE(ProgressFile(folder.path()).write(g));
        return g;
    }
    // Seed and data folder are the same for each call, so two runs differ only by `words` and by
    // what the folder holds. An exitCode of -1 means the parser accepted the words. Anything but
    // JSON on a line of standard output makes json::parse throw and fails the test.
    RunOutput run(std::vector<std::string> words) {
        std::vector<std::string> args{"--seed", "1", "--data-dir", folder.path().string(), "sim", "--mode", "campaign"};
        args.insert(args.end(), words.begin(), words.end());
        const auto parsed = CommandLine::parse(args);
        EXPECT_EQ(parsed.exitCode, -1) << parsed.output;
        std::ostringstream out, err;
        RunOutput r;
        r.code = GameApp::run(parsed.options, out, err);
        r.text = out.str();
        std::istringstream in(r.text);
        for (std::string line; std::getline(in, line);) r.lines.push_back(json::parse(line));
        return r;
    }
};

// What the shop's and the inventory's rules make of the printed draws and presses, from the
// seeded start: every coin and card, every piece and every record must come out as stored.
struct Replay {
    std::int64_t money = 0, card = 0;
    gameInfor game;

    // For "money" and "card" the value is an amount; for "tank" and "skill" it is an index and the
    // amount is in "pieces". So kind "tank", value 1, pieces 4 adds 4 to tankInfor[1].numPiece and
    // leaves both balances alone.
    void chest(const json& c) {
        money -= c["paid"]["money"].get<std::int64_t>();
        card -= c["paid"]["card"].get<std::int64_t>();
        for (const json& r : c["rewards"]) {
            const std::string kind = r["kind"];
            const int value = r["value"];
            if (kind == "money") money += value;
            if (kind == "card") card += value;
            if (kind == "tank") game.tankInfor[static_cast<size_t>(value)].numPiece += r["pieces"].get<int>();
            if (kind == "skill") game.skillInfor[static_cast<size_t>(value)].numPiece += r["pieces"].get<int>();
        }
    }
    // Applies the rule to the replayed record itself and returns whether the rule accepted it. Any
    // action other than "open" counts as an upgrade.
    bool press(const json& p) {
        const auto action = p["action"] == "open" ? UpgradeRule::Action::Open : UpgradeRule::Action::Upgrade;
        const auto id = static_cast<size_t>(p["id"].get<int>());
        return p["kind"] == "tank" ? UpgradeRule::apply(game.tankInfor[id], action)
                                   : UpgradeRule::apply(game.skillInfor[id], action);
    }
};

TEST_F(EconomyRunTest, SpendingGoesThroughTheShopAndInventoryRulesForItsDraws) {
    seedCoins(9000);
    const gameInfor start = seedProgress([](gameInfor& g) {
        g.tankInfor[0].numPiece = 12;  // two upgrades of the tank played
        g.tankInfor[1].numPiece = 17;  // a tank to open, and two upgrades if it is the stronger
        g.skillInfor[0].numPiece = 5;  // a skill upgrade, if the battle takes it
    });
    const RunOutput r = run({"--level", "1", "--through", "3", "--economy", "--autopilot"});
    ASSERT_EQ(r.code, 0) << r.text;
    const std::vector<json> tries = r.of("result"), visits = r.of("spending");
    ASSERT_FALSE(tries.empty()) << r.text;
    ASSERT_EQ(visits.size(), tries.size()) << "one visit after every try";

    // The 9000 must match the seeded coins, and cards start at 0 because the seeded preferences
    // hold none.
    Replay replay{9000, 0, start};
    int chests = 0, upgrades = 0, presses = 0;
    // The order follows the run: a try's coins come first, since they can pay for the chests of
    // the visit after it, then the chests, whose pieces the presses may use up.
    for (size_t i = 0; i < tries.size(); ++i) {
        const json& t = tries[i];
        replay.money += t["coins"].get<std::int64_t>();
        for (const json& c : visits[i]["chests"]) {
            replay.chest(c);
            ++chests;
        }
        for (const json& p : visits[i]["presses"]) {
            // This check also performs the press on the replay; without it the later comparisons
            // would work on stale records.
            EXPECT_TRUE(replay.press(p)) << p << ": a press the rules refuse was written";
            upgrades += p["action"] == "upgrade" ? 1 : 0;
            ++presses;
        }
        // Comparing after each visit, not just at the end, ties a wrong balance to the try where
        // it first appears.
        EXPECT_EQ(visits[i]["money"].get<std::int64_t>(), replay.money) << "after try " << i + 1;
        EXPECT_EQ(visits[i]["card"].get<std::int64_t>(), replay.card) << "after try " << i + 1;
        // The visit ends on the strongest owned tank; the next try plays it.
        const tankInfor& next = replay.game.tankInfor[static_cast<size_t>(visits[i]["tank"].get<int>())];
        // Despite its name, isLock is true for a tank the player owns.
        EXPECT_TRUE(next.isLock);
        for (const tankInfor& other : replay.game.tankInfor) {
            if (other.isLock) {
                // Less-or-equal, so another owned tank may tie with the chosen one.
                EXPECT_LE(PlayerSpending::strength(other), PlayerSpending::strength(next)) << "tank " << other.id;
            }
        }
        // The last visit has no try after it to compare with.
        if (i + 1 < tries.size()) {
            EXPECT_EQ(tries[i + 1]["tank"], visits[i]["tank"]);
            EXPECT_EQ(tries[i + 1]["health"].get<int>(), next.blood);
            EXPECT_EQ(tries[i + 1]["damage"].get<int>(), next.damage);
            EXPECT_EQ(tries[i + 1]["tank_level"].get<int>(), next.level);
        }
    }
    EXPECT_GE(chests, 3) << "the seeded coins buy three bronze chests, and the day's free chest opens";
    EXPECT_EQ(visits[0]["chests"][0]["chest"], "free");
    EXPECT_GE(upgrades, 2) << "the seeded pieces upgrade the tank played";
    EXPECT_TRUE(replay.game.tankInfor[1].isLock) << "the seeded pieces open tank 1";

    // Read back from the folder once the run is over, so this checks what was stored and not only
    // what was printed.
    const Preferences prefs(folder.path());
    EXPECT_EQ(Balances::read(prefs, GeneralScript::kMoneyKey), replay.money);
    EXPECT_EQ(Balances::read(prefs, GeneralScript::kCardKey), replay.card);
    gameInfor stored;
    ASSERT_TRUE(ProgressFile(folder.path()).read(stored));
    for (size_t t = 0; t < stored.tankInfor.size(); ++t)
        EXPECT_EQ(stored.tankInfor[t], replay.game.tankInfor[t]) << "tank " << t;
    for (size_t s = 0; s < stored.skillInfor.size(); ++s)
        EXPECT_EQ(stored.skillInfor[s], replay.game.skillInfor[s]) << "skill " << s;

    const json& total = r.lines.back();
    EXPECT_EQ(total["event"], "campaign");
    EXPECT_EQ(total["chests"].get<int>(), chests);
    EXPECT_EQ(total["upgrades"].get<int>(), upgrades);
    EXPECT_EQ(total["tries"].get<size_t>(), tries.size());
    (void)presses;
}

// A tank that cannot survive loses every try: the level is played again on the run's random
// sequence (the first try is the single level's battle, the second a new one), the last try says
// how many there were, and the run stops unfinished after --tries of them.
TEST_F(EconomyRunTest, ALostLevelIsPlayedAgainUpToItsTriesOnTheRunsRandomSequence) {
    // Every tank, owned or opened on the way, is too weak to win.
    const auto weak = [](gameInfor& g) {
        for (tankInfor& t : g.tankInfor) {
            t.blood = 20;
            t.damage = 1;
        }
    };
    seedProgress(weak);
    const RunOutput single = run({"--level", "4", "--autopilot", "--skills", "0,2,3"});
    ASSERT_EQ(single.lines.size(), 1u) << single.text;
    ASSERT_EQ(single.lines[0]["result"], "lose") << "the weak tank must lose for this test";

    // The single run used this folder too; emptying it and seeding again gives both runs the same
    // starting state, without which their first battles could not be compared.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    seedProgress(weak);
    const RunOutput r = run({"--level", "4", "--through", "6", "--economy", "--tries", "3", "--autopilot", "--skills",
                             "0,2,3"});
    ASSERT_EQ(r.code, 0) << r.text;
    const std::vector<json> tries = r.of("result");
    ASSERT_EQ(tries.size(), 3u) << r.text;
    // Collects the battle's own figures into one JSON array, so a single comparison covers all
    // six. The try numbers stay out, as they differ between tries by design.
    const auto battle = [](const json& l) {
        return json{l["result"], l["kills"], l["regulars"], l["seconds"], l["competitor_skills_used"],
                    l["hazard_damage_to_player"]};
    };
    EXPECT_EQ(battle(tries[0]), battle(single.lines[0])) << "the first try starts the run's sequence";
    EXPECT_NE(battle(tries[1]), battle(tries[0])) << "a retry goes on with the sequence, not from its start";
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(tries[static_cast<size_t>(k)]["level"], 4);
        EXPECT_EQ(tries[static_cast<size_t>(k)]["try"], k + 1);
        // With three tries, k is 0, 1 and 2 while "try" reads 1, 2 and 3; "tries" appears only at
        // k == 2.
        EXPECT_EQ(tries[static_cast<size_t>(k)].contains("tries"), k == 2) << "only the level's last try counts them";
    }
    EXPECT_EQ(tries[2]["tries"], 3);
    const json& total = r.lines.back();
    EXPECT_EQ(total["finished"], false);
    EXPECT_EQ(total["reached"], 4);
    // The level counts once however often it is tried: three tries, one level played.
    EXPECT_EQ(total["levels_played"], 1);
    EXPECT_EQ(total["tries"], 3);
}

TEST(EconomyRunOptions, TriesAreBoundedAndGoWithTheEconomyRun) {
    struct Case {
        std::vector<std::string> words;
        bool ok;
        int tries;
    };
    // The accepted range is 1 to 100, probed at both ends and just outside, at 0 and 101. Without
    // --tries the option reads 0, and --tries without --economy is refused.
    const std::vector<Case> cases = {
        {{"--economy"}, true, 0},
        {{"--economy", "--tries", "1"}, true, 1},
        {{"--economy", "--tries", "100"}, true, 100},
        {{"--economy", "--tries", "0"}, false, 0},
        {{"--economy", "--tries", "101"}, false, 0},
        {{"--economy", "--tries", "-2"}, false, 0},
        {{"--tries", "3"}, false, 0},
    };
    for (const Case& c : cases) {
        // These words form a valid campaign command by themselves, so the appended ones alone
        // decide the outcome.
        std::vector<std::string> args{"sim", "--mode", "campaign", "--level", "2"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        const auto parsed = CommandLine::parse(args);
        std::string shown;
        for (const auto& w : c.words) shown += w + " ";
        // The parser reports -1 when the run may go ahead and 2 when it refuses the words.
        EXPECT_EQ(parsed.exitCode, c.ok ? -1 : 2) << shown << parsed.output;
        // After a refusal the options are not looked at, so the 0 in those rows is only a filler.
        if (!c.ok) continue;
        EXPECT_TRUE(parsed.options.economy);
        EXPECT_EQ(parsed.options.tries, c.tries);
        EXPECT_EQ(parsed.options.through, 2) << "one level with its tries";
    }
    // The economy belongs to the campaign: the deathmatch mode refuses it.
    EXPECT_EQ(CommandLine::parse({"sim", "--mode", "deathmatch", "--economy"}).exitCode, 2);
}

} // namespace
} // namespace ta
