// `tankarena inventory` and `tankarena shop cards|coins`: the start menu's inventory and pack
// shops driven headless, one JSON line each, refusals with exit 4.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

using testing::TempFolder;

// Drives the game's command line inside the test process against a throwaway data folder and
// checks the exit code and the one JSON line it prints. The seed helpers write preferences and
// progress into the folder, then run() parses the words, plays the command through GameApp and
// returns both results. Commands of one test share the folder, so a later one sees what an earlier
// one stored and their order matters.
struct CommandRun {
    int code = -1;
    nlohmann::json line;
};

struct InventoryCommandTest : ::testing::Test {
    TempFolder folder;

    // Replaces the whole preferences file with zero money and the given cards. The stream is a
    // temporary, so the file is flushed and closed before a command reads it.
    void seedCards(int cards) {
        std::ofstream(folder.path() / "preferences.json")
            << R"({"ints":{},"floats":{"money":0,"card":)" << cards << R"(},"strings":{}})";
    }
    void seedPieces(const std::function<void(gameInfor&)>& change) {
        gameInfor g = DefaultProgress::record();
        change(g);
        ASSERT_TRUE(ProgressFile(folder.path()).write(g));
    }
    CommandRun run(std::vector<std::string> words) {
        std::vector<std::string> args{"--data-dir", folder.path().string()};
        args.insert(args.end(), words.begin(), words.end());
        const auto parsed = CommandLine::parse(args);
        // An exit code of -1 means that parsing settled nothing and the command should still run.
        EXPECT_EQ(parsed.exitCode, -1) << parsed.output;
        std::ostringstream out, err;
        CommandRun r;
        r.code = GameApp::run(parsed.options, out, err);
        const std::string text = out.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text << err.str();
        r.line = nlohmann::json::parse(text);
        return r;
    }
};

TEST_F(InventoryCommandTest, UpgradeAndOpenPrintTheRecordBeforeAndAfter) {
    seedPieces([](gameInfor& g) {
        g.tankInfor[0].numPiece = 5;
        g.tankInfor[4].numPiece = 5;
        g.skillInfor[3].numPiece = 5;
    });
    struct Case {
        std::vector<std::string> words;
        const char* kind;
        int id;
        const char* field;
        int change;
    };
    // The change is after minus before: tank 4 goes from 5 pieces to 0, which gives -5.
    const Case cases[] = {
        {{"inventory", "upgrade", "tank", "0"}, "tank", 0, "blood", 10},
        {{"inventory", "upgrade", "skill", "3"}, "skill", 3, "coolDown", -1},
        {{"inventory", "open", "tank", "4"}, "tank", 4, "numPiece", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[1] + " " + c.words[2]);
        const CommandRun r = run(c.words);
        ASSERT_EQ(r.code, 0) << r.line;
        EXPECT_EQ(r.line["event"], "inventory");
        EXPECT_EQ(r.line["kind"], c.kind);
        EXPECT_EQ(r.line["id"], c.id);
        EXPECT_EQ(r.line["after"][c.field].get<int>() - r.line["before"][c.field].get<int>(), c.change);
        EXPECT_EQ(r.line["after"]["numPiece"], 0);
    }
    // Despite its name, isLock is true for an owned tank: the last case above has just opened tank
    // 4.
    EXPECT_EQ(run({"inventory", "list"}).line["tanks"][4]["isLock"], true);
}

TEST_F(InventoryCommandTest, ARefusalSaysWhyAndExitsWithFour) {
    seedCards(49);
    // Four pieces are one short of the five an upgrade spends.
    seedPieces([](gameInfor& g) { g.tankInfor[0].numPiece = 4; });
    struct Case {
        std::vector<std::string> words;
        const char* reason;
    };
    const Case cases[] = {
        {{"inventory", "upgrade", "tank", "0"}, "pieces"},
        {{"inventory", "open", "tank", "0"}, "owned"},
        {{"inventory", "upgrade", "tank", "4"}, "notOwned"},
        {{"inventory", "upgrade", "skill", "42"}, "index"},
        {{"shop", "coins", "1"}, "balance"},
        {{"shop", "cards", "6"}, "index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const CommandRun r = run(c.words);
        EXPECT_EQ(r.code, 4);
        EXPECT_EQ(r.line["event"], "refused");
        EXPECT_EQ(r.line["reason"], c.reason);
    }
}

TEST_F(InventoryCommandTest, APackPrintsTheBalancesAfter) {
    seedCards(49);
    const CommandRun coins = run({"shop", "coins", "0"});
    ASSERT_EQ(coins.code, 0);
    // Pack 0 takes 10 cards, 49 to 39, and pays 2000. Comparing the whole object also fails on an
    // extra field.
    EXPECT_EQ(coins.line, (nlohmann::json{{"event", "shop"}, {"pack", 0}, {"money", 2000}, {"card", 39}}));
    const CommandRun cards = run({"shop", "cards", "3"});
    // The 39 cards left by the coin pack plus 700 give 739.
    EXPECT_EQ(cards.line["card"], 739);
}

} // namespace
} // namespace ta
