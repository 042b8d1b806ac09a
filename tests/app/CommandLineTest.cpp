// The executable's command line and its exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../platform/TempFolder.h"
#include "../platform/UnreadableFile.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"

namespace ta {
namespace {

// Checks the executable without starting a process: CommandLine::parse turns words into options or
// an exit code, and GameApp::run carries those options out against two string streams. The parser
// answers -1 to go on, 0 for help and 2 for a usage error, so a run makes sense only after -1. A
// run returns 0 when it completes, 1 when its data folder or a save cannot be used, and 3 when a
// battle reaches its time limit. The run tests then judge the output text and the files left in
// temporary folders, which each test makes for itself.
struct Case {
    std::vector<std::string> args;
    int exitCode;  // -1: parsed, go on
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

// Runs once for each row of the table below. A row that expects 2 also has its message checked,
// which must point to the help and hold exactly one line break.
TEST_P(CommandLineCases, ExitCode) {
    const auto r = CommandLine::parse(GetParam().args);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.output;
    if (r.exitCode == 2) {
        EXPECT_NE(r.output.find("tankarena --help"), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
    }
}

// Many rows come in pairs on both sides of a limit. Levels 1 and 70 parse while 0 and 71 do not;
// --through 3 from level 3 parses while 2 does not; 1892160000 frames parse and one more is
// refused. When a limit moves, both rows of its pair have to move with it.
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
                      Case{{"sim", "--mode", "campaign", "--level", "3", "--through", "70"}, -1},
                      Case{{"sim", "--mode", "campaign", "--level", "3", "--through", "3"}, -1},
                      Case{{"sim", "--mode", "campaign", "--level", "3", "--through", "2"}, 2},
                      Case{{"sim", "--mode", "campaign", "--level", "3", "--through", "71"}, 2},
                      Case{{"sim", "--mode", "campaign", "--through", "5"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--through", "5"}, 2},
                      Case{{"play", "--level", "3", "--autopilot"}, -1},
                      Case{{"sim", "--mode", "deathmatch", "--skills", "0,2,11"}, -1},
                      Case{{"sim", "--mode", "deathmatch", "--skills", "0,2"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--skills", "0,2,3,4"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--skills", "0,2,20"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--skills", "5,5,2"}, 2},
                      Case{{"--seed", "18446744073709551615", "sim", "--scene", "TestRange"}, -1},
                      Case{{"--seed", "0", "play"}, -1}, Case{{"sim", "--scene", "TestRange", "--seconds", "0"}, -1},
                      Case{{"--seed", "-1", "play"}, 2}, Case{{"--seed", "18446744073709551616", "play"}, 2},
                      Case{{"play", "--seed", "99999999999999999999999"}, 2}, Case{{"--seed", "1.5", "play"}, 2},
                      Case{{"--seed", "", "play"}, 2}, Case{{"--seed", "0x10", "play"}, 2},
                      Case{{"sim", "--scene", "TestRange", "--seconds", "nan"}, 2},
                      Case{{"sim", "--scene", "TestRange", "--seconds", "inf"}, 2},
                      Case{{"sim", "--scene", "TestRange", "--seconds", "-1"}, 2},
                      Case{{"sim", "--scene", "TestRange", "--seconds", "1e300"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--max-seconds", "0"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--max-seconds", "nan"}, 2},
                      // the start menu by default; a battle directly; a script
                      Case{{"play", "--mode", "deathmatch"}, -1}, Case{{"play", "--mode", "campaign"}, 2},
                      Case{{"play", "--mode", "campaign", "--level", "3"}, -1},
                      Case{{"play", "--mode", "deathmatch", "--level", "3"}, 2},
                      Case{{"play", "--mode", "sandbox"}, 2}, Case{{"play", "--script", "tour.txt"}, -1},
                      Case{{"--log-level", "loud", "play"}, 2},
                      // the common options after every command; no stray words; numbers as digits only
                      Case{{"bake", "out", "--log-level", "warn"}, -1}, Case{{"bake", "out", "--seed", "3"}, -1},
                      Case{{"bake", "out", "more"}, 2}, Case{{"play", "stray"}, 2},
                      Case{{"play", "--frames", "-1"}, 2}, Case{{"play", "--frames", "1892160000"}, -1},
                      Case{{"play", "--frames", "1892160001"}, 2}, Case{{"play", "--width", " 500"}, 2},
                      Case{{"sim", "--scene", "TestRange", "--seconds", " 5"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--max-seconds", " 5"}, 2},
                      Case{{"sim", "--mode", "deathmatch", "--tank", "+3"}, 2},
                      // the scenes that run on their own
                      Case{{"sim", "--scene", "StartScene"}, -1}, Case{{"sim", "--scene", "MainGame"}, -1},
                      Case{{"sim", "--scene", "NoSuchScene"}, 2}, Case{{"sim", "--scene", "MainLevelGame"}, 2},
                      Case{{"sim", "--scene", "TestRange", "--mode", "deathmatch"}, 2},
                      // a deathmatch on one arena
                      Case{{"sim", "--mode", "deathmatch", "--arena", "MapCanyon"}, -1},
                      Case{{"sim", "--mode", "deathmatch", "--arena", "Moon"}, 2},
                      Case{{"sim", "--mode", "campaign", "--level", "2", "--arena", "MapCanyon"}, 2}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore. The third row, --help, has index 2 and becomes args__help_2.
        std::string name = "args";
        for (const auto& a : info.param.args)
            for (char ch : a) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        // The index keeps names unique, since argument lists that differ only in punctuation would
        // otherwise end up the same.
        return name + "_" + std::to_string(info.index);
    });

// A usage error is a short message with the limits written as a person reads them.
TEST(CommandLine, UsageErrorsAreShortAndSayTheLimits) {
    struct Message {
        std::vector<std::string> args;
        std::string says;
    };
    // Each text is a fragment searched for in the message, so the words around it may change
    // freely. The two time limits differ at zero: --seconds accepts 0, whereas --max-seconds has
    // to be above it.
    const Message cases[] = {
        {{"--seed", "-1", "play"}, "--seed: -1 is not a whole number from 0 to 18446744073709551615"},
        {{"sim", "--seed", "18446744073709551616", "--scene", "TestRange"}, "from 0 to 18446744073709551615"},
        {{"sim", "--scene", "TestRange", "--seconds", "nan"}, "--seconds: nan is not a number of seconds from 0 up to 1000000"},
        {{"sim", "--scene", "TestRange", "--seconds", "-1"}, "from 0 up to 1000000"},
        {{"sim", "--mode", "deathmatch", "--max-seconds", "0"}, "above 0 up to 1000000"},
        {{"play", "--width", "100"}, "320 to 7680"},
    };
    for (const Message& m : cases) {
        const auto r = CommandLine::parse(m.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.output.find(m.says), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        // The bound on length keeps a refusal from growing into the full help text.
        EXPECT_LT(r.output.size(), 300u) << r.output;
    }
}

// What a person reads when a run is refused: the words in the order given, the bounds as numbers
// a person reads, the scenes there are.
TEST(CommandLine, UsageErrorsNameWhatIsWrongInTheOrderGiven) {
    struct Message {
        std::vector<std::string> args;
        std::string says;
    };
    // In the second row play is taken as the command although it stands after --bogus, so only
    // --bogus and a are reported, in the order they were typed. The last row keeps the blank in
    // front of the 5, so the message shows the value just as it was given.
    const Message cases[] = {
        {{"play", "--bogus", "a", "b"}, "tankarena: not expected: --bogus a b; tankarena --help"},
        {{"--bogus", "play", "a"}, "not expected: --bogus a"},
        {{"fly"}, "unknown command \"fly\" (play, sim or bake)"},
        {{"play", "--frames", "-1"}, "-1 is not a whole number from 0 to 1892160000 (a year at 60 frames a second)"},
        {{"sim", "--scene", "NoSuchScene"}, "no scene named \"NoSuchScene\" (TestRange, StartScene, MainGame or HazardRange)"},
        {{"sim", "--scene", "MainLevelGame"}, "MainLevelGame needs a level: run sim --mode campaign --level K"},
        {{"sim", "--scene", "TestRange", "--seconds", " 5"}, " 5 is not a number of seconds"},
    };
    for (const Message& m : cases) {
        const auto r = CommandLine::parse(m.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.output.find(m.says), std::string::npos) << r.output;
    }
}

// The help of each command shows its own options, with the defaults the README states.
TEST(CommandLine, HelpOfACommandListsItsOptionsAndDefaults) {
    struct Help {
        std::vector<std::string> args;
        std::vector<std::string> says;
    };
    // Each part only has to occur somewhere in the help, in no particular order. Changing a
    // default such as the 900 or the 1280 means changing it here too.
    const Help cases[] = {
        {{"--help"}, {"play", "sim", "bake", "--seed", "(default 1)", "Exit codes: 0", "3 a sim battle"}},
        {{"sim", "--help"}, {"--scene", "TestRange, StartScene, MainGame or HazardRange", "(default 10)", "--arena", "(default 900)"}},
        {{"play", "--help"}, {"--script", "--frames", "(default 1280)"}},
        {{"bake", "--help"}, {"--log-level"}},
    };
    for (const Help& h : cases) {
        const auto r = CommandLine::parse(h.args);
        EXPECT_EQ(r.exitCode, 0);
        for (const std::string& part : h.says) EXPECT_NE(r.output.find(part), std::string::npos) << part << " in " << r.output;
    }
}

// An arena may be given by name or by index, and both end up as the same number: MapCanyon gives
// 2, MapGlacier gives 7 and the digit 3 stays 3. Index 8 is refused, and without --arena the
// option reads 0.
TEST(CommandLine, PlayAndSimTakeSeedOneUnlessToldAndAnArenaByName) {
    EXPECT_EQ(CommandLine::parse({"play"}).options.seed, 1u);
    EXPECT_EQ(CommandLine::parse({"sim", "--mode", "deathmatch"}).options.seed, 1u);
    EXPECT_EQ(CommandLine::parse({"sim", "--mode", "deathmatch"}).options.arena, 0);
    EXPECT_EQ(CommandLine::parse({"sim", "--mode", "deathmatch", "--arena", "MapCanyon"}).options.arena, 2);
    EXPECT_EQ(CommandLine::parse({"sim", "--mode", "deathmatch", "--arena", "MapGlacier"}).options.arena, 7);
    EXPECT_EQ(CommandLine::parse({"sim", "--mode", "deathmatch", "--arena", "3"}).options.arena, 3);
    EXPECT_EQ(CommandLine::parse({"sim", "--mode", "deathmatch", "--arena", "8"}).exitCode, 2);
    EXPECT_EQ(CommandLine::parse({"play", "--mode", "deathmatch", "--arena", "MapEmbers"}).options.arena, 3);
    const auto bake = CommandLine::parse({"bake", "out", "--log-level", "warn"});
    EXPECT_EQ(bake.options.command, LaunchOptions::Command::Bake);
    EXPECT_EQ(bake.options.logLevel, Log::Level::Warn);
}

TEST(CommandLine, OptionsReachTheLaunchOptions) {
    const auto r = CommandLine::parse({"sim", "--scene", "TestRange", "--seconds", "2.5", "--seed", "9", "--data-dir", "/tmp/x"});
    // The options are worth reading only when parsing said to go on, so the test stops here
    // otherwise and prints the parser's message.
    ASSERT_EQ(r.exitCode, -1) << r.output;
    EXPECT_EQ(r.options.command, LaunchOptions::Command::Sim);
    EXPECT_EQ(r.options.seed, 9u);
    // 2.5 has an exact binary form, so the comparison does not depend on rounding.
    EXPECT_DOUBLE_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.dataDir->string(), "/tmp/x");
    EXPECT_TRUE(r.options.skills.empty()) << "no --skills: the battle's automatic choice";
    const auto withSkills = CommandLine::parse({"sim", "--mode", "deathmatch", "--skills", "19,0,7"});
    // The skills keep the order in which they were typed; they are not sorted.
    EXPECT_EQ(withSkills.options.skills, (std::vector<int>{19, 0, 7}));
    EXPECT_TRUE(r.options.seedGiven);
    const auto top = CommandLine::parse({"--seed", "18446744073709551615", "--log-level", "trace", "play"});
    ASSERT_EQ(top.exitCode, -1) << top.output;
    // This is the largest unsigned 64-bit value. It would not survive a detour through a signed
    // integer or a double.
    EXPECT_EQ(top.options.seed, 18446744073709551615ULL);
    EXPECT_EQ(top.options.logLevel, Log::Level::Trace);
    // seedGiven tells a typed seed from the default: play alone still has seed 1, but the flag
    // stays false.
    EXPECT_FALSE(CommandLine::parse({"play"}).options.seedGiven);
}

TEST(GameApp, SimRunsASceneAndAnUnusableDataFolderExitsWithOne) {
    testing::TempFolder dir;
    auto r = CommandLine::parse({"sim", "--scene", "TestRange", "--seconds", "1", "--data-dir", dir.path().string()});
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::run(r.options, out, err), 0) << err.str();
    // One simulated second comes to 60 frames, so the fixed step is 1/60 s.
    EXPECT_NE(out.str().find("\"frames\":60"), std::string::npos) << out.str();

    // A plain file now stands where the data path needs a directory, so the folder d below it
    // cannot be created. This fails for every user, unlike a test built on permissions, which the
    // superuser passes.
    std::ofstream(dir.path() / "blocker") << "x";
    r = CommandLine::parse({"sim", "--scene", "TestRange", "--data-dir", (dir.path() / "blocker" / "d").string()});
    std::ostringstream out2, err2;
    EXPECT_EQ(GameApp::run(r.options, out2, err2), 1);
    // The message has to name the path, so that a person can tell which folder was refused.
    EXPECT_NE(err2.str().find("blocker"), std::string::npos) << err2.str();
}

} // namespace
} // namespace ta

namespace ta {
namespace {

// Cuts the one measured time out of the output so that two runs can be compared. It erases from
// the key up to, but not including, the next closing brace: {"a":1,"wall_seconds":0.5} becomes
// {"a":1,}. Any field written after wall_seconds in the same object would go as well, so the key
// has to stay last for the comparison to cover the rest. The result is for comparing only, as it
// is no longer valid JSON.
std::string withoutWallClock(std::string s) {
    for (size_t p; (p = s.find("\"wall_seconds\":")) != std::string::npos;) {
        const size_t end = s.find('}', p);
        s.erase(p, end - p);
    }
    return s;
}

// Runs the shortest sim on the given folder: zero seconds, so what counts is what the start and
// the end do to the files. It returns the exit code and overwrites err with the error text; the
// normal output is dropped.
int runSim(const std::filesystem::path& dataDir, std::string& err) {
    const auto r = CommandLine::parse({"sim", "--scene", "TestRange", "--seconds", "0", "--data-dir", dataDir.string()});
    std::ostringstream out, errors;
    const int code = GameApp::run(r.options, out, errors);
    err = errors.str();
    return code;
}

// Two copies of the game on one folder destroyed progress: the second one says so and stops.
TEST(GameApp, SecondCopyOnADataFolderInUseExitsWithOneNamingIt) {
    testing::TempFolder dir;
    std::string problem;
    // The lock lasts as long as this object, so it has to stay a named variable until the test
    // ends. A discarded result would free the folder at once.
    const auto otherCopy = DataFolderLock::take(dir.path(), problem);
    ASSERT_TRUE(otherCopy) << problem;
    for (const char* command : {"sim", "play"}) {
        SCOPED_TRACE(command);
        const auto r = std::string(command) == "sim"
                           ? CommandLine::parse({"sim", "--scene", "TestRange", "--data-dir", dir.path().string()})
                           : CommandLine::parse({"play", "--frames", "1", "--data-dir", dir.path().string()});
        std::ostringstream out, err;
        EXPECT_EQ(GameApp::run(r.options, out, err), 1);
        EXPECT_NE(err.str().find(dir.path().string()), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("in use"), std::string::npos) << err.str();
    }
    // The refused runs must not have written a save into a folder that another copy is using.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "StoryInfo.txt"));
}

// A save that is there but cannot be read would be replaced by the first save: the game says
// which file and why, and does not start.
TEST(GameApp, SaveThatCannotBeReadStopsTheStartWithOneAndIsLeftAlone) {
    for (const char* name : {"StoryInfo.txt", "preferences.json"}) {
        for (const testing::UnreadableFile& u : testing::unreadableFiles()) {
            SCOPED_TRACE(std::string(name) + " is " + u.kind);
            // A new folder for every pair of save and kind of damage, so that one case cannot
            // affect the next.
            testing::TempFolder dir;
            u.make(dir.path() / name);
            std::string err;
            EXPECT_EQ(runSim(dir.path(), err), 1);
            EXPECT_NE(err.find((dir.path() / name).string()), std::string::npos) << err;
            // The exit code alone is not enough: the file must also come through the refused start
            // unchanged.
            EXPECT_TRUE(u.intact(dir.path() / name));
        }
    }
}

// The system's temporary folder of a test: other runs on the machine stay out of its sight.
class OwnTemporaryFolder {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid afterwards. The environment belongs to the whole process, so only one
    // of these should be alive at a time.
    OwnTemporaryFolder() : old_(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "") {
        setenv("TMPDIR", folder_.path().c_str(), 1);
    }
    // This body runs before the members are destroyed, so TMPDIR no longer points at the folder
    // when folder_ goes away. An empty old value leads to unsetenv, which means that a TMPDIR that
    // was set but empty ends up unset.
    ~OwnTemporaryFolder() {
        if (old_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", old_.c_str(), 1);
    }
    // Lists the direct entries only, by file name and in whatever order the system returns them.
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(folder_.path())) n.push_back(e.path().filename().string());
        return n;
    }

private:
    testing::TempFolder folder_;
    // Empty stands for a TMPDIR that was not set.
    std::string old_;
};

// What a killed run leaves: its temporary files in the data folder, and for a sim without
// --data-dir, its whole temporary folder. The next run removes both.
TEST(GameApp, NextRunRemovesWhatAKilledRunLeftBehind) {
    testing::TempFolder dir;
    // Has to exist before createTemporary below, so that the abandoned folder is made while TMPDIR
    // points to this test's own place.
    OwnTemporaryFolder tmp;
    const auto leftover = dir.path() / "StoryInfo.txt.tmp-99999-3-17";
    // The text breaks off in the middle of the JSON, as a write that was interrupted would leave
    // it.
    std::ofstream(leftover) << "{\"levelInfor\":[";
    std::string problem;
    const auto killed = DataFolder::createTemporary(problem);
    ASSERT_FALSE(killed.empty()) << problem;
    DataFolderLock::take(killed, problem);  // let go at once, as by a killed process
    DataFolder::markTemporary(killed);

    std::string err;
    // A single run on dir has to clear both places: the stray file in its own data folder, and the
    // abandoned folder that lies elsewhere.
    EXPECT_EQ(runSim(dir.path(), err), 0) << err;
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_FALSE(std::filesystem::exists(killed));
}

TEST(GameApp, SimWithoutADataFolderLeavesNoTemporaryFolder) {
    OwnTemporaryFolder tmp;
    // No --data-dir is given, so the run has to find a folder for itself. The check comes after
    // run has returned, when that folder must already be gone.
    const auto r = CommandLine::parse({"sim", "--scene", "TestRange", "--seconds", "0"});
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::run(r.options, out, err), 0) << err.str();
    EXPECT_TRUE(tmp.names().empty());
}

// The log of a data folder keeps every run, and a battle writes nothing to it per frame.
TEST(GameApp, BattlesOnOneFolderAppendToItsLogWithoutPerFrameLines) {
    testing::TempFolder dir;
    const auto r = CommandLine::parse({"sim", "--mode", "deathmatch", "--autopilot", "--max-seconds", "20",
                                       "--data-dir", dir.path().string()});
    for (int run = 0; run < 2; ++run) {
        std::ostringstream out, err;
        const int code = GameApp::run(r.options, out, err);
        // Both codes are fine, because the battle may or may not be decided within 20 seconds and
        // this test is only about the log.
        EXPECT_TRUE(code == 0 || code == 3) << err.str();
    }
    std::ifstream in(dir.path() / "tankarena.log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t runs = 0;
    // Every run writes its opening words once, so their count is the number of runs kept. A log
    // that was overwritten by the second run would give 1 instead of 2.
    for (size_t p = log.find("starts here"); p != std::string::npos; p = log.find("starts here", p + 1)) ++runs;
    EXPECT_EQ(runs, 2u) << log;
    EXPECT_NE(log.find("[skills] open slots"), std::string::npos) << log;
    EXPECT_EQ(log.find("Mode player"), std::string::npos);
}

TEST(GameApp, SameSeedSameDeathmatchOutput) {
    // Each call parses and runs from the start, so nothing passes from one battle to the next
    // except what the process itself keeps.
    auto run = [](const char* seed) {
        const auto r = CommandLine::parse({"--seed", seed, "sim", "--mode", "deathmatch", "--max-seconds", "40"});
        std::ostringstream out, err;
        const int code = GameApp::run(r.options, out, err);
        EXPECT_TRUE(code == 0 || code == 3) << err.str();
        return withoutWallClock(out.str());
    };
    const std::string a = run("3");
    // Without this check, two runs that printed nothing would count as equal.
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
    // rfind with position 0 tries only the start of the text, so this demands that the output
    // begins with these fields in this order. Anything printed ahead of the result fails it.
    EXPECT_EQ(line.rfind("{\"event\":\"result\",\"mode\":\"campaign\",\"level\":1,\"result\":\"", 0), 0u) << line;
    // The two counts of opponents are fixed by level 1, so their values are checked. The other
    // fields depend on how the battle goes, and only their presence is required.
    for (const char* key : {"\"kills\":", "\"regulars\":2", "\"bosses\":0", "\"seconds\":", "\"kills_in_a_row\":",
                            "\"frames\":", "\"sim_seconds\":", "\"wall_seconds\":"})
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
}

TEST(GameApp, ACampaignLevelThatRunsOutOfTimeSaysSo) {
    const auto r = CommandLine::parse({"sim", "--mode", "campaign", "--level", "40", "--max-seconds", "3"});
    std::ostringstream out, err;
    // Three seconds are too few to finish level 40, so the run ends with 3 and still prints a
    // result that names the level.
    EXPECT_EQ(GameApp::run(r.options, out, err), 3) << err.str();
    EXPECT_NE(out.str().find("\"level\":40,\"result\":\"timeout\""), std::string::npos) << out.str();
}

} // namespace
} // namespace ta

namespace ta {
namespace {

// The result line names the skills of the battle and how often the autopilot used them.
TEST(GameApp, DeathmatchResultReportsTheSkillsAndTheirUses) {
    struct Case {
        std::vector<std::string> skills;
        std::string expected;  // the "skills" field; empty: any three owned ones
    };
    // The first row fixes the three skills and expects them back in the same order. The second
    // passes no --skills, which leaves the choice to the game, so no exact list can be expected.
    const Case cases[] = {{{"--skills", "0,2,3"}, "\"skills\":[0,2,3]"}, {{}, ""}};
    for (const Case& c : cases) {
        std::vector<std::string> args{"--seed", "2", "sim", "--mode", "deathmatch", "--autopilot", "--max-seconds", "45"};
        args.insert(args.end(), c.skills.begin(), c.skills.end());
        const auto r = CommandLine::parse(args);
        ASSERT_EQ(r.exitCode, -1) << r.output;
        std::ostringstream out, err;
        const int code = GameApp::run(r.options, out, err);
        EXPECT_TRUE(code == 0 || code == 3) << err.str();
        const std::string text = out.str();
        const size_t result = text.find("\"event\":\"result\"");
        ASSERT_NE(result, std::string::npos) << text;
        // Everything before the result event is cut off, so the searches below cannot match an
        // earlier line of output.
        const std::string line = text.substr(result);
        if (!c.expected.empty()) {
            EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        }
        EXPECT_EQ(line.find("\"skills\":[-1"), std::string::npos) << "the automatic choice fills the slots: " << line;
        // The opening quote is part of the search text, which keeps it from matching inside
        // competitor_skills_used.
        const size_t used = line.find("\"skills_used\":");
        ASSERT_NE(used, std::string::npos) << line;
        // 14 is the length of the key with its quotes and colon, so the number starts right there,
        // and stoi stops at the first character that is not a digit. Renaming the key means
        // changing this offset.
        EXPECT_GT(std::stoi(line.substr(used + 14)), 0) << "the autopilot uses its skills: " << line;
        const size_t theirs = line.find("\"competitor_skills_used\":");
        ASSERT_NE(theirs, std::string::npos) << line;
        // The same reading with the longer key, which is 25 characters with its quotes and colon.
        EXPECT_GT(std::stoi(line.substr(theirs + 25)), 0) << "the competitors use theirs: " << line;
    }
}

TEST(GameApp, ADeathmatchThatEndsBeforeTheSkillPickNamesNoSkills) {
    const auto r = CommandLine::parse({"sim", "--mode", "deathmatch", "--max-seconds", "2"});
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::run(r.options, out, err), 3) << err.str();
    EXPECT_NE(out.str().find("\"result\":\"timeout\""), std::string::npos) << out.str();
    // Before the pick the field is null rather than an empty list, and the count of uses is still
    // printed, as 0. The search text joins both fields, so they have to stay next to each other in
    // this order.
    EXPECT_NE(out.str().find("\"skills\":null,\"skills_used\":0"), std::string::npos) << out.str();
}

} // namespace
} // namespace ta
