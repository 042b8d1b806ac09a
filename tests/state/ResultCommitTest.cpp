// The all-or-nothing commit of a result: a kill (a stop hook) or a failed write between any two
// of its writes leaves either all of the result or none of it after the next start, and finishing
// a record again pays and changes nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "StateTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"
#include "state/ResultCommit.h"

namespace ta {
namespace {

using statetest::LogCapture;
using statetest::TempFolder;

constexpr float kMoneyBefore = 500;
constexpr float kReward = 450;
constexpr const char* kMoney = "money";

// What a won first level changes: two stars, the kill marker, the next level open.
void winFirstLevel(gameInfor& g) {
    g.levelInfor[0].arrStar = {1, 1, 0};
    g.levelInfor[0].totalTankMode2 = 1;
    g.levelInfor[1].isLock = true;
}

class ResultCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.write(DefaultProgress::record()));
        Preferences prefs(folder.path());
        prefs.setFloat(kMoney, kMoneyBefore);
    }

    // The stored result as the next start finds it, after it finished any record.
    struct Stored {
        float money = 0;
        gameInfor progress;
        bool recordLeft = false;
    };
    Stored restart() const {
        Preferences prefs(folder.path());
        EXPECT_TRUE(ResultCommit::finishPending(file, prefs));
        Stored s;
        s.money = prefs.getFloat(kMoney);
        s.recordLeft = prefs.hasKey(ResultCommit::kPendingKey);
        EXPECT_TRUE(file.read(s.progress));
        return s;
    }

    void expectAll(const Stored& s, float money = kMoneyBefore + kReward) const {
        EXPECT_FLOAT_EQ(s.money, money);
        gameInfor won = DefaultProgress::record();
        winFirstLevel(won);
        EXPECT_EQ(s.progress, won);
        EXPECT_FALSE(s.recordLeft);
    }
    void expectNone(const Stored& s) const {
        EXPECT_FLOAT_EQ(s.money, kMoneyBefore);
        EXPECT_EQ(s.progress, DefaultProgress::record());
        EXPECT_FALSE(s.recordLeft);
    }

    ResultCommit levelResult() const {
        ResultCommit result;
        gameInfor game;
        result.changeProgress(file, game, winFirstLevel);
        result.credit(kMoney, kReward);
        return result;
    }

    TempFolder folder;
    ProgressFile file{folder.path()};
};

// Every point between the writes, and each write failing: all or nothing, never half; the start
// after that and every start after it leave the result as it is.
TEST_F(ResultCommitTest, KillOrFailureBetweenAnyTwoWritesLeavesAllOrNothing) {
    struct Case {
        const char* name;
        // Asked after each step; true stops the commit there, as a kill would.
        std::function<bool(ResultCommit::Step)> stop;
        bool committed;
        bool stored;  // all of it after the next start
    };
    using Step = ResultCommit::Step;
    const Case cases[] = {
        {"runs to its end", {}, true, true},
        {"killed after the credits and the record", [](Step s) { return s == Step::CreditsAndRecordWritten; }, true,
         true},
        {"killed after the progress, before the record is cleared",
         [](Step s) { return s == Step::ProgressWritten; }, true, true},
        {"the progress write fails",
         [](Step s) {
             if (s == Step::CreditsAndRecordWritten) AtomicFile::failNextWriteBeforeRename();
             return false;
         },
         true, true},
        {"the record is not cleared",
         [](Step s) {
             if (s == Step::ProgressWritten) AtomicFile::failNextWriteBeforeRename();
             return false;
         },
         true, true},
        {"the first write fails",
         [](Step) {
             ADD_FAILURE() << "no step follows a failed first write";
             return true;
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ResultCommit result = levelResult();
        result.stopAfter(c.stop);
        Preferences prefs(folder.path());
        if (!c.committed) AtomicFile::failNextWriteBeforeRename();
        EXPECT_EQ(result.commit(file, prefs), c.committed);
        if (!c.committed) {
            EXPECT_FLOAT_EQ(prefs.getFloat(kMoney), kMoneyBefore);  // memory too
        }
        const Stored first = restart();
        const Stored second = restart();
        if (c.stored) {
            expectAll(first);
            expectAll(second);
        } else {
            expectNone(first);
            expectNone(second);
        }
    }
}

// A record the progress file could not take yet goes with the next commit of the same run: both
// results end up stored, each paid once.
TEST_F(ResultCommitTest, RecordLeftByAnEarlierCommitIsFinishedByTheNext) {
    Preferences prefs(folder.path());
    ResultCommit first = levelResult();
    first.stopAfter([](ResultCommit::Step s) {
        if (s == ResultCommit::Step::CreditsAndRecordWritten) AtomicFile::failNextWriteBeforeRename();
        return false;
    });
    ASSERT_TRUE(first.commit(file, prefs));
    ASSERT_TRUE(prefs.hasKey(ResultCommit::kPendingKey));

    ResultCommit second;
    gameInfor game;
    second.changeProgress(file, game, [](gameInfor& g) { g.levelInfor[1].arrStar = {1, 0, 0}; });
    second.credit(kMoney, 150);
    ASSERT_TRUE(second.commit(file, prefs));
    EXPECT_FALSE(prefs.hasKey(ResultCommit::kPendingKey));

    gameInfor expected = DefaultProgress::record();
    winFirstLevel(expected);
    expected.levelInfor[1].arrStar = {1, 0, 0};
    const Stored s = restart();
    EXPECT_FLOAT_EQ(s.money, kMoneyBefore + kReward + 150);
    EXPECT_EQ(s.progress, expected);
}

// What the chest shop will commit: a debit and pieces added. The record holds the pieces' new
// count, not the addition, so finishing it twice adds them once.
TEST_F(ResultCommitTest, OpeningWithADebitAndAddedPiecesCountsOnceWhenFinishedTwice) {
    const int piecesBefore = DefaultProgress::record().tankInfor[2].numPiece;
    ResultCommit opening;
    gameInfor game;
    opening.changeProgress(file, game, [](gameInfor& g) { g.tankInfor[2].numPiece += 3; });
    opening.credit(kMoney, -300);
    opening.stopAfter([](ResultCommit::Step s) { return s == ResultCommit::Step::ProgressWritten; });
    {
        Preferences prefs(folder.path());
        ASSERT_TRUE(opening.commit(file, prefs));
    }
    EXPECT_EQ(opening.changes(), (Json{{"/tankInfor/2/numPiece", piecesBefore + 3}}));
    for (int start = 0; start < 2; ++start) {
        const Stored s = restart();
        EXPECT_FLOAT_EQ(s.money, kMoneyBefore - 300);
        EXPECT_EQ(s.progress.tankInfor[2].numPiece, piecesBefore + 3);
    }
}

// A record that is not one (a hand edit, another tool) is reported, copied aside with the file
// and removed; a change naming a field the progress lacks is skipped and the rest applied.
TEST_F(ResultCommitTest, DamagedRecordIsKeptAsideAndABadChangeIsSkipped) {
    struct Case {
        const char* name;
        std::string record;
        bool copiedAside;
        int starsOfLevelOne;
    };
    const Case cases[] = {
        {"not JSON", "{\"progress\":", true, 0},
        {"no progress part", R"({"coins":5})", true, 0},
        {"a pointer the progress lacks", R"({"progress":{"/levelInfor/900/isLock":true,"/nothing":1,"/levelInfor/0/arrStar/0":1}})",
         false, 1},
        {"a pointer that is not one", R"({"progress":{"levelInfor":3,"/levelInfor/0/arrStar/0":1}})", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const std::string& n : folder.fileNames())
            if (n.find(".bad-") != std::string::npos) std::filesystem::remove(folder.path() / n);
        {
            Preferences prefs(folder.path());
            prefs.setString(ResultCommit::kPendingKey, c.record);
        }
        LogCapture log;
        const Stored s = restart();
        EXPECT_FALSE(s.recordLeft);
        EXPECT_FLOAT_EQ(s.money, kMoneyBefore);
        EXPECT_EQ(s.progress.levelInfor[0].arrStar[0], c.starsOfLevelOne);
        EXPECT_EQ(s.progress.levelInfor.size(), DefaultProgress::record().levelInfor.size());
        bool aside = false;
        for (const std::string& n : folder.fileNames())
            aside = aside || n.rfind(std::string(Preferences::kFileName) + ".bad-", 0) == 0;
        EXPECT_EQ(aside, c.copiedAside);
        EXPECT_TRUE(log.hasWarning(c.copiedAside ? "cannot be used" : "skipped"));
    }
}

// Stars and markers only go from 0 to 1: a change is the field's new value, and fields the
// result did not touch are not in it.
TEST_F(ResultCommitTest, ChangesHoldOnlyTheFieldsThatChangedWithTheirNewValues) {
    ResultCommit result = levelResult();
    EXPECT_EQ(result.changes(), (Json{{"/levelInfor/0/arrStar/0", 1},
                                      {"/levelInfor/0/arrStar/1", 1},
                                      {"/levelInfor/0/totalTankMode2", 1},
                                      {"/levelInfor/1/isLock", true}}));
    ResultCommit nothing;
    gameInfor game;
    nothing.changeProgress(file, game, [](gameInfor&) {});
    EXPECT_TRUE(nothing.changes().empty());
}

} // namespace
} // namespace ta
