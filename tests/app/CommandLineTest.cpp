// The executable's command line and its exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

namespace ta {
namespace {

struct Case {
    std::vector<std::string> args;
    int exitCode;  // -1: parsed, go on
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, ExitCode) {
    const auto r = CommandLine::parse(GetParam().args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.output;
    if (r.exitCode == 2) {
        EXPECT_NE(r.output.find("Usage"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Args, CommandLineCases,
    ::testing::Values(Case{{}, -1}, Case{{"play"}, -1}, Case{{"--help"}, 0}, Case{{"sim", "--scene", "TestRange"}, -1},
                      Case{{"sim"}, 2}, Case{{"fly"}, 2}, Case{{"play", "--wings"}, 2},
                      Case{{"sim", "--mode", "pacifist"}, 2}, Case{{"sim", "--mode", "deathmatch", "--tank", "10"}, 2},
                      Case{{"--seed", "5", "sim", "--scene", "TestRange", "--seconds", "2"}, -1},
                      Case{{"sim", "--mode", "campaign", "--level", "1"}, -1},
                      Case{{"sim", "--mode", "campaign", "--level", "70", "--autopilot"}, -1},
                      Case{{"sim", "--mode", "campaign", "--level", "0"}, 2},
                      Case{{"sim", "--mode", "campaign", "--level", "71"}, 2},
                      Case{{"sim", "--mode", "campaign"}, 2}, Case{{"sim", "--mode", "deathmatch", "--level", "3"}, 2},
                      Case{{"play", "--level", "12"}, -1}, Case{{"play", "--level", "99"}, 2},
                      Case{{"play", "--level", "3", "--autopilot"}, -1}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = "args";
        for (const auto& a : info.param.args)
            for (char ch : a) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name + "_" + std::to_string(info.index);
    });

TEST(CommandLine, OptionsReachTheLaunchOptions) {
    const auto r = CommandLine::parse({"sim", "--scene", "TestRange", "--seconds", "2.5", "--seed", "9", "--data-dir", "/tmp/x"});
    ASSERT_EQ(r.exitCode, -1) << r.output;
    EXPECT_EQ(r.options.command, LaunchOptions::Command::Sim);
    EXPECT_EQ(r.options.seed, 9u);
    EXPECT_DOUBLE_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.dataDir->string(), "/tmp/x");
}

TEST(GameApp, SimRunsASceneAndAnUnusableDataFolderExitsWithOne) {
    testing::TempFolder dir;
    auto r = CommandLine::parse({"sim", "--scene", "TestRange", "--seconds", "1", "--data-dir", dir.path().string()});
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::run(r.options, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\"frames\":60"), std::string::npos) << out.str();

    std::ofstream(dir.path() / "blocker") << "x";
    r = CommandLine::parse({"sim", "--scene", "TestRange", "--data-dir", (dir.path() / "blocker" / "d").string()});
    std::ostringstream out2, err2;
    EXPECT_EQ(GameApp::run(r.options, out2, err2), 1);
    EXPECT_NE(err2.str().find("blocker"), std::string::npos) << err2.str();
}

} // namespace
} // namespace ta

namespace ta {
namespace {

std::string withoutWallClock(std::string s) {
    for (size_t p; (p = s.find("\"wall_seconds\":")) != std::string::npos;) {
        const size_t end = s.find('}', p);
        s.erase(p, end - p);
    }
    return s;
}

// The log of a data folder keeps every run, and a battle writes nothing to it per frame.
TEST(GameApp, BattlesOnOneFolderAppendToItsLogWithoutPerFrameLines) {
    testing::TempFolder dir;
    const auto r = CommandLine::parse({"sim", "--mode", "deathmatch", "--autopilot", "--max-seconds", "20",
                                       "--data-dir", dir.path().string()});
    for (int run = 0; run < 2; ++run) {
        std::ostringstream out, err;
        const int code = GameApp::run(r.options, out, err);
        EXPECT_TRUE(code == 0 || code == 3) << err.str();
    }
    std::ifstream in(dir.path() / "tankarena.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t runs = 0;
    for (size_t p = log.find("starts here"); p != std::string::npos; p = log.find("starts here", p + 1)) ++runs;
    EXPECT_EQ(runs, 2u) << log;
    EXPECT_NE(log.find("[skills] open slots"), std::string::npos) << log;
    EXPECT_EQ(log.find("Mode player"), std::string::npos);
}

TEST(GameApp, SameSeedSameDeathmatchOutput) {
    auto run = [](const char* seed) {
        const auto r = CommandLine::parse({"--seed", seed, "sim", "--mode", "deathmatch", "--max-seconds", "40"});
        std::ostringstream out, err;
        const int code = GameApp::run(r.options, out, err);
        EXPECT_TRUE(code == 0 || code == 3) << err.str();
        return withoutWallClock(out.str());
    };
    const std::string a = run("3");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, run("3"));
}

TEST(GameApp, ACampaignLevelPlaysHeadlessToOneResultLine) {
    const auto r = CommandLine::parse({"--seed", "1", "sim", "--mode", "campaign", "--level", "1", "--autopilot"});
    ASSERT_EQ(r.exitCode, -1) << r.output;
    EXPECT_EQ(r.options.level, 1);
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::run(r.options, out, err), 0) << err.str();
    const std::string line = out.str();
    EXPECT_EQ(line.rfind("{\"event\":\"result\",\"mode\":\"campaign\",\"level\":1,\"result\":\"", 0), 0u) << line;
    for (const char* key : {"\"kills\":", "\"regulars\":2", "\"bosses\":0", "\"seconds\":", "\"kills_in_a_row\":",
                            "\"frames\":", "\"sim_seconds\":", "\"wall_seconds\":"})
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
}

TEST(GameApp, ACampaignLevelThatRunsOutOfTimeSaysSo) {
    const auto r = CommandLine::parse({"sim", "--mode", "campaign", "--level", "40", "--max-seconds", "3"});
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::run(r.options, out, err), 3) << err.str();
    EXPECT_NE(out.str().find("\"level\":40,\"result\":\"timeout\""), std::string::npos) << out.str();
}

} // namespace
} // namespace ta
