// Kills of the game's own executable in the middle of a campaign run of several levels: after
// each kill and the next start, the files hold the results of whole levels only (the coins of
// exactly those levels, their stars, markers and unlocks), and a rerun pays each level once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../state/StateTestSupport.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "state/DefaultProgress.h"
#include "state/GeneralScript.h"
#include "state/ProgressFile.h"
#include "state/ResultCommit.h"

namespace ta {
namespace {

using statetest::TempFolder;

constexpr int kLastLevel = 8;
constexpr int kKills = 6;
// A fresh folder's writes: the default progress, then the first level's credits and record.
constexpr int kFirstResultWrite = 2;

std::string binary() {
    if (const char* b = std::getenv("TANKARENA_BINARY"); b && *b) return b;
    return (DataFolder::executableFolder() / "tankarena").string();
}

std::vector<std::string> throughRun(const std::filesystem::path& data) {
    return {"--data-dir", data.string(), "--log-level", "warn", "sim",          "--mode", "campaign",
            "--level",    "1",           "--through",   std::to_string(kLastLevel), "--autopilot"};
}

// The cheapest start: it finishes what a killed run left and plays nothing.
std::vector<std::string> bareStart(const std::filesystem::path& data) {
    return {"--data-dir", data.string(), "--log-level", "warn", "sim", "--scene", "StartScene", "--seconds", "0.02"};
}

// The executable with `args`, its output into `out`; stderr is dropped. With `killAfterWrites`,
// the game kills itself right after that many of its writes.
pid_t launch(const std::vector<std::string>& args, const std::filesystem::path& out, int killAfterWrites = 0) {
    // Everything is made before the fork: the child of a process with threads only opens and execs.
    const std::string exe = binary();
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (killAfterWrites > 0) env.push_back("TANKARENA_KILL_AFTER_WRITES=" + std::to_string(killAfterWrites));
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(fd, 1);
    ::dup2(null, 2);
    ::execve(exe.c_str(), argv.data(), envp.data());
    ::_exit(127);
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The coins credited by each level of a run, from its result lines, level 1 first.
std::vector<int> coinsByLevel(const std::filesystem::path& out) {
    std::vector<int> coins;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        const std::optional<Json> j = JsonText::parse(line);
        if (j && j->value("event", "") == "result") coins.push_back(j->value("coins", -1));
    }
    return coins;
}

// The progress after the first `levels` levels of `clean`: their records, and the next level's
// unlock, which the last of them wrote.
gameInfor firstLevelsOf(const gameInfor& clean, int levels) {
    gameInfor g = DefaultProgress::record();
    for (int i = 0; i < levels; ++i) g.levelInfor[static_cast<size_t>(i)] = clean.levelInfor[static_cast<size_t>(i)];
    if (levels > 0) g.levelInfor[static_cast<size_t>(levels)].isLock = clean.levelInfor[static_cast<size_t>(levels)].isLock;
    return g;
}

// The stars, unlock and markers of the levels a run reaches, to read in a failure.
std::string levelsOf(const gameInfor& g) {
    std::ostringstream s;
    for (int i = 0; i <= kLastLevel; ++i) {
        const levelInfor& l = g.levelInfor[static_cast<size_t>(i)];
        s << "L" << i + 1 << (l.isLock ? " open" : " shut") << " stars";
        for (int star : l.arrStar) s << star;
        s << " marks" << l.totalTankMode2 << l.conditionMTimes << l.conditionMSeconds << l.conditionMKIAR
          << l.conditionMHealth << "; ";
    }
    return s.str();
}

struct Stored {
    float money = 0;
    gameInfor progress;
    bool recordLeft = true;
};

Stored storedIn(const std::filesystem::path& data) {
    Stored s;
    const Preferences prefs(data);
    s.money = prefs.getFloat(GeneralScript::kMoneyKey);
    s.recordLeft = prefs.hasKey(ResultCommit::kPendingKey);
    EXPECT_TRUE(ProgressFile(data).read(s.progress));
    return s;
}

// The kill moments are random on purpose (the seed is printed): the commit must hold at any
// moment, not at chosen ones. Waiting for the moment is the only use of the wall clock here.
TEST(ResultKillLoop, KilledRunsKeepWholeLevelsOnlyAndARerunPaysEachLevelOnce) {
    if (::access(binary().c_str(), X_OK) != 0) GTEST_SKIP() << "no executable at " << binary();
    TempFolder cleanData, outputs;
    const auto cleanOut = outputs.path() / "clean.txt";

    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(waitFor(launch(throughRun(cleanData.path()), cleanOut)), 0);
    const auto runTime = std::chrono::steady_clock::now() - started;
    const std::vector<int> coins = coinsByLevel(cleanOut);
    ASSERT_EQ(coins.size(), static_cast<size_t>(kLastLevel)) << "every level is won in the clean run";
    std::vector<int> paidAfter{0};  // coins of the first n levels
    for (int c : coins) paidAfter.push_back(paidAfter.back() + c);
    const Stored clean = storedIn(cleanData.path());
    ASSERT_FLOAT_EQ(clean.money, static_cast<float>(paidAfter.back()));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
    // A level's result is three writes, the start a few: a number past the run's writes lets it end.
    std::uniform_int_distribution<int> write(1, 3 * kLastLevel + 4);
    for (int kill = 0; kill < kKills; ++kill) {
        // Every other kill lands right after one of the run's writes (the game kills itself
        // there), where a commit may be between two writes of its own.
        const bool afterAWrite = kill % 2 == 1;
        const long long at = afterAWrite ? write(random) : moment(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(at) + (afterAWrite ? " writes" : " us"));
        TempFolder data;
        const pid_t run = launch(throughRun(data.path()), outputs.path() / "killed.txt",
                                 afterAWrite ? static_cast<int>(at) : 0);
        if (!afterAWrite) {
            std::this_thread::sleep_for(std::chrono::microseconds(at));
            ::kill(run, SIGKILL);
        }
        waitFor(run);
        ASSERT_EQ(waitFor(launch(bareStart(data.path()), outputs.path() / "start.txt")), 0);

        // The levels the run stored are the first n of the clean run, coins and progress alike.
        const Stored s = storedIn(data.path());
        EXPECT_FALSE(s.recordLeft);
        int levels = -1;
        for (size_t n = 0; n < paidAfter.size(); ++n)
            if (s.money == static_cast<float>(paidAfter[n])) levels = static_cast<int>(n);
        ASSERT_GE(levels, 0) << "paid " << s.money << ", which is no whole number of levels";
        const gameInfor expected = firstLevelsOf(clean.progress, levels);
        EXPECT_EQ(levelsOf(s.progress), levelsOf(expected)) << "after " << levels << " levels paid";
        EXPECT_TRUE(s.progress == expected);
    }

    // Killed with the first level's coins and record written, its progress not: the rerun that
    // finds the record finishes it and pays every level once more, and no level twice.
    TempFolder data;
    EXPECT_NE(waitFor(launch(throughRun(data.path()), outputs.path() / "killed.txt", kFirstResultWrite)), 0);
    ASSERT_EQ(waitFor(launch(throughRun(data.path()), outputs.path() / "rerun.txt")), 0);
    const Stored last = storedIn(data.path());
    EXPECT_FLOAT_EQ(last.money, static_cast<float>(paidAfter[1] + paidAfter.back()));
    EXPECT_EQ(levelsOf(last.progress), levelsOf(clean.progress));
    EXPECT_TRUE(last.progress == clean.progress);
    EXPECT_FALSE(last.recordLeft);
}

} // namespace
} // namespace ta
