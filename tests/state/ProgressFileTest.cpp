// The progress file: its exact text, reading by key name, the write rule, atomic writes, and the
// damaged and incomplete files a crash, an old version or a hand edit can leave behind.
#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

#include "../platform/UnreadableFile.h"
#include "StateTestSupport.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"
#include "state/ProgressJson.h"

namespace ta {
namespace {

using statetest::LogCapture;
using statetest::TempFolder;

class ProgressFileTest : public ::testing::Test {
protected:
    void writeRaw(const std::string& text) const {
        std::ofstream out(file.path(), std::ios::binary | std::ios::trunc);
        out << text;
    }
    // The default progress as a file, with `edit` applied to its JSON first, read back.
    gameInfor readDefaultsEditedBy(const std::function<void(Json&)>& edit) const {
        Json j = defaultJson();
        edit(j);
        writeRaw(JsonText::dump(j));
        gameInfor game;
        EXPECT_TRUE(file.read(game));
        return game;
    }
    std::string fileText() const { return folder.text(ProgressFile::kFileName); }
    std::vector<std::string> setAside() const {
        std::vector<std::string> names;
        for (const std::string& n : folder.fileNames())
            if (n.rfind("StoryInfo.txt.bad-", 0) == 0) names.push_back(n);
        return names;
    }
    static const gameInfor& defaults() { return DefaultProgress::record(); }
    static Json defaultJson() { return ProgressJson::toJson(defaults()); }

    TempFolder folder;
    ProgressFile file{folder.path()};
};

gameInfor smallRecord() {
    gameInfor g;
    g.levelInfor.push_back(levelInfor{4, true, {1, 1, 0}, 1, 0, 1, 0, 0});
    g.tankInfor.push_back(tankInfor{3, 2, 250, 43, true, 6, 12});
    g.skillInfor.push_back(skillInfor{5, 1, false, 2, 10, 5, 3});
    return g;
}

TEST_F(ProgressFileTest, TextHasTheRecordKeysInDeclaredOrderWithoutAnySpacing) {
    ASSERT_TRUE(file.write(smallRecord()));
    EXPECT_EQ(fileText(),
              R"({"levelInfor":[{"id":4,"isLock":true,"arrStar":[1,1,0],"totalTankMode2":1,"conditionMTimes":0,)"
              R"("conditionMSeconds":1,"conditionMKIAR":0,"conditionMHealth":0}],)"
              R"("tankInfor":[{"id":3,"level":2,"blood":250,"damage":43,"isLock":true,"numPiece":6,"maxLevel":12}],)"
              R"("skillInfor":[{"id":5,"level":1,"isLock":false,"numPiece":2,"damage":10,"coolDown":5,"maxLevel":3}]})");
}

TEST_F(ProgressFileTest, FullRecordRoundTripsToTheSameRecordAndTheSameBytes) {
    gameInfor game = defaults();
    game.levelInfor[9].arrStar = {1, 0, 1};
    game.levelInfor[10].isLock = true;
    game.tankInfor[7] = tankInfor{7, 4, 430, 33, true, 3, 20};
    game.skillInfor[19].numPiece = 11;
    ASSERT_TRUE(file.write(game));
    const std::string written = fileText();
    EXPECT_EQ(written.find_first_of(" \n\r\t"), std::string::npos);

    gameInfor read;
    ASSERT_TRUE(file.read(read));
    EXPECT_EQ(read, game);
    ASSERT_TRUE(file.write(read));
    EXPECT_EQ(fileText(), written);
}

TEST_F(ProgressFileTest, ReadingMatchesKeysByNameWhateverTheirOrder) {
    writeRaw(R"({"skillInfor":[],"tankInfor":[{"maxLevel":12,"numPiece":6,"isLock":true,"damage":43,"blood":250,)"
             R"("level":2,"id":0,"colour":"red"}],"levelInfor":[{"conditionMHealth":1,"arrStar":[0,1,1],"isLock":true,)"
             R"("id":0,"totalTankMode2":1,"conditionMTimes":1,"conditionMSeconds":1,"conditionMKIAR":1}]})");
    gameInfor game;
    ASSERT_TRUE(file.read(game));
    EXPECT_EQ(game.tankInfor[0], (tankInfor{0, 2, 250, 43, true, 6, 12}));
    EXPECT_EQ(game.levelInfor[0], (levelInfor{0, true, {0, 1, 1}, 1, 1, 1, 1, 1}));
}

TEST_F(ProgressFileTest, MissingFileLeavesTheReadersRecordAsItWas) {
    const gameInfor held = smallRecord();
    gameInfor game = held;
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(file.read(game));
    EXPECT_EQ(game, held);
    EXPECT_TRUE(folder.fileNames().empty());
}

// A failed write (full disk, crash before the rename) must leave the previous progress whole.
TEST_F(ProgressFileTest, FailedWriteKeepsThePreviousFileWhole) {
    ASSERT_TRUE(file.write(defaults()));
    const std::string before = fileText();
    gameInfor changed = defaults();
    changed.tankInfor[0].numPiece = 99;
    AtomicFile::failNextWriteBeforeRename();
    EXPECT_FALSE(file.write(changed));
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(folder.fileNames(), std::vector<std::string>{ProgressFile::kFileName});
    gameInfor read;
    ASSERT_TRUE(file.read(read));
    EXPECT_EQ(read.tankInfor[0].numPiece, 0);
}

// Valid JSON holding the default records and then `count` more levels: a file that once grew
// without bound.
std::string withExtraLevels(size_t count) {
    Json j = ProgressJson::toJson(DefaultProgress::record());
    for (size_t i = 0; i < count; ++i) j["levelInfor"].push_back(j["levelInfor"][0]);
    return JsonText::dump(j);
}

std::string nested(size_t depth) {
    return "{\"levelInfor\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST_F(ProgressFileTest, DamagedFileIsSetAsideLoggedAndReplacedByTheDefaults) {
    const std::string texts[] = {
        "",                               // crash of an older, non-atomic writer
        "{\"levelInfor\":[{\"id\":0,",    // cut short
        "StoryInfo",                      // not JSON at all
        "[1,2,3]",                        // JSON, but no record
        "42",
        "{\"LevelInfor\":[],\"tankinfor\":[]}",  // an object, but none of the record's lists
        nested(100000),                   // would overflow the stack when copied or compared
        withExtraLevels(9000),            // valid, but over 1 MiB
    };
    ASSERT_GT(texts[7].size(), ProgressFile::kMaxFileBytes);
    ASSERT_LT(withExtraLevels(1000).size(), ProgressFile::kMaxFileBytes);
    for (const std::string& text : texts) {
        SCOPED_TRACE("text: " + text.substr(0, 40));
        TempFolder own;
        const ProgressFile damaged(own.path());
        {
            std::ofstream out(damaged.path(), std::ios::binary);
            out << text;
        }
        LogCapture log;
        gameInfor game = smallRecord();
        EXPECT_TRUE(damaged.read(game));
        EXPECT_EQ(game, defaults());
        EXPECT_EQ(own.text(ProgressFile::kFileName), ProgressFile::serialise(defaults()));
        std::vector<std::string> aside;
        for (const std::string& n : own.fileNames())
            if (n.rfind("StoryInfo.txt.bad-", 0) == 0) aside.push_back(n);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(own.text(aside[0]), text);
        EXPECT_TRUE(log.hasWarning("[progress]"));
    }
}

TEST_F(ProgressFileTest, EachDamagedFileIsKeptUnderItsOwnName) {
    writeRaw("first");
    gameInfor game;
    file.read(game);
    writeRaw("second");
    file.read(game);
    const std::vector<std::string> aside = setAside();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> texts{folder.text(aside[0]), folder.text(aside[1])};
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

void keepFirst(Json& array, size_t count) {
    while (array.size() > count) array.erase(array.size() - 1);
}

struct IncompleteCase {
    const char* name;
    std::function<void(Json&)> damage;
    std::function<void(const gameInfor&)> check;
    // A value that cannot be used at all is in it: the original is copied aside first.
    bool keepsCopy;
};

// What an older version or a hand edit leaves: every index a reader may use must still exist,
// the values that are there must survive, and the completed record is written back.
TEST_F(ProgressFileTest, IncompleteFileIsCompletedFromTheDefaultsKeepingWhatItHolds) {
    const IncompleteCase cases[] = {
        {"short arrays",
         [](Json& j) {
             keepFirst(j["levelInfor"], 5);
             j["levelInfor"][3]["isLock"] = true;
             keepFirst(j["tankInfor"], 2);
             j["tankInfor"][1]["numPiece"] = 4;
             j["skillInfor"] = Json::array();
         },
         [](const gameInfor& g) {
             EXPECT_TRUE(g.levelInfor[3].isLock);
             EXPECT_EQ(g.tankInfor[1].numPiece, 4);
             EXPECT_EQ(g.levelInfor[69], defaults().levelInfor[69]);
             EXPECT_EQ(g.tankInfor[9], defaults().tankInfor[9]);
             EXPECT_EQ(g.skillInfor, defaults().skillInfor);
         },
         false},
        {"missing arrays",
         [](Json& j) {
             j.erase("skillInfor");
             j.erase("levelInfor");
             j["tankInfor"][6]["damage"] = 61;
         },
         [](const gameInfor& g) {
             EXPECT_EQ(g.levelInfor, defaults().levelInfor);
             EXPECT_EQ(g.skillInfor, defaults().skillInfor);
             EXPECT_EQ(g.tankInfor[6].damage, 61);
         },
         false},
        {"missing fields",
         [](Json& j) {
             j["tankInfor"][3].erase("blood");
             j["tankInfor"][3]["numPiece"] = 8;
             j["levelInfor"][2].erase("arrStar");
             j["skillInfor"][0].erase("coolDown");
         },
         [](const gameInfor& g) {
             EXPECT_EQ(g.tankInfor[3].blood, defaults().tankInfor[3].blood);
             EXPECT_EQ(g.tankInfor[3].numPiece, 8);
             EXPECT_EQ(g.levelInfor[2].arrStar, (std::vector<int>{0, 0, 0}));
             EXPECT_EQ(g.skillInfor[0].coolDown, defaults().skillInfor[0].coolDown);
         },
         false},
        {"short star list",
         [](Json& j) {
             j["levelInfor"][0]["arrStar"] = Json::array({1});
             j["levelInfor"][1]["arrStar"] = Json::array();
         },
         [](const gameInfor& g) {
             EXPECT_EQ(g.levelInfor[0].arrStar, (std::vector<int>{1, 0, 0}));
             EXPECT_EQ(g.levelInfor[1].arrStar, (std::vector<int>{0, 0, 0}));
         },
         false},
        {"wrong types",
         [](Json& j) {
             j["tankInfor"][0]["isLock"] = "yes";
             j["tankInfor"][1]["blood"] = "lots";
             j["tankInfor"][2]["level"] = 3.0;
             j["tankInfor"][3]["damage"] = 2.5;
             j["tankInfor"][4] = 7;
             j["levelInfor"][0]["arrStar"] = Json::array({1, "x", 1});
             j["levelInfor"][5]["isLock"] = 1;  // other tools write a flag as a number
             j["skillInfor"] = Json::object();
         },
         [](const gameInfor& g) {
             EXPECT_TRUE(g.levelInfor[5].isLock);
             EXPECT_EQ(g.tankInfor[0].isLock, defaults().tankInfor[0].isLock);
             EXPECT_EQ(g.tankInfor[1].blood, defaults().tankInfor[1].blood);
             EXPECT_EQ(g.tankInfor[2].level, 3);
             EXPECT_EQ(g.tankInfor[3].damage, defaults().tankInfor[3].damage);
             EXPECT_EQ(g.tankInfor[4], defaults().tankInfor[4]);
             EXPECT_EQ(g.levelInfor[0].arrStar, (std::vector<int>{1, 0, 1}));
             EXPECT_EQ(g.skillInfor, defaults().skillInfor);
         },
         true},
        {"skill ids that are not their index",
         [](Json& j) {
             for (Json& s : j["skillInfor"]) s["id"] = 4;  // every owned skill the same id
             j["skillInfor"][7]["isLock"] = true;
         },
         [](const gameInfor& g) {
             for (size_t i = 0; i < g.skillInfor.size(); ++i) EXPECT_EQ(g.skillInfor[i].id, static_cast<int>(i));
             EXPECT_TRUE(g.skillInfor[7].isLock);
         },
         false},
        // The level grid would show level 1's stars under the button of level 0.
        {"level and tank ids that are not their index",
         [](Json& j) {
             j["levelInfor"][0]["id"] = 1;
             j["levelInfor"][1]["id"] = 0;
             j["levelInfor"][1]["arrStar"] = Json::array({1, 1, 0});
             for (Json& t : j["tankInfor"]) t["id"] = 0;
         },
         [](const gameInfor& g) {
             for (size_t i = 0; i < g.levelInfor.size(); ++i) EXPECT_EQ(g.levelInfor[i].id, static_cast<int>(i));
             for (size_t i = 0; i < g.tankInfor.size(); ++i) EXPECT_EQ(g.tankInfor[i].id, static_cast<int>(i));
             EXPECT_EQ(g.levelInfor[1].arrStar, (std::vector<int>{1, 1, 0}));
             EXPECT_EQ(g.levelInfor[0].arrStar, (std::vector<int>{0, 0, 0}));
         },
         false},
        {"records beyond the defaults are read (and not written back)",
         [](Json& j) {
             Json extra = j["tankInfor"][9];
             extra["id"] = 10;
             j["tankInfor"].push_back(extra);
             j["levelInfor"][0]["arrStar"] = Json::array({1, 1, 1, 1});
             j["skillInfor"].erase(19);
         },
         [](const gameInfor& g) {
             ASSERT_EQ(g.tankInfor.size(), 11u);
             EXPECT_EQ(g.tankInfor[10].id, 10);
             EXPECT_EQ(g.levelInfor[0].arrStar.size(), 4u);
             EXPECT_EQ(g.skillInfor[19], defaults().skillInfor[19]);
         },
         false},
    };
    for (const IncompleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const size_t copiesBefore = setAside().size();
        const gameInfor game = readDefaultsEditedBy(c.damage);
        ASSERT_GE(game.levelInfor.size(), 70u);
        ASSERT_GE(game.tankInfor.size(), 10u);
        ASSERT_GE(game.skillInfor.size(), 20u);
        for (const levelInfor& l : game.levelInfor) ASSERT_GE(l.arrStar.size(), 3u);
        c.check(game);
        EXPECT_TRUE(log.hasWarning("completed"));
        EXPECT_EQ(fileText(), ProgressFile::serialise(game));
        EXPECT_EQ(setAside().size(), copiesBefore + (c.keepsCopy ? 1 : 0));
    }
}

// Health, damage and levels of INT_MAX or INT_MIN overflowed the damage code. Each number is
// clamped to a range the rules' sums cannot leave; the clamp is logged and nothing else changes.
TEST_F(ProgressFileTest, NumbersPastTheRulesRangeAreClampedAndTheRestKept) {
    constexpr int kLimit = ProgressJson::kNumberLimit;
    struct Clamp {
        const char* name;
        std::function<void(Json&)> set;
        std::function<int&(gameInfor&)> field;
        int expected;
        bool clamped;
    };
    const Clamp cases[] = {
        {"health INT_MAX", [](Json& j) { j["tankInfor"][0]["blood"] = 2147483647; },
         [](gameInfor& g) -> int& { return g.tankInfor[0].blood; }, kLimit, true},
        {"health INT_MIN", [](Json& j) { j["tankInfor"][1]["blood"] = -2147483647LL - 1; },
         [](gameInfor& g) -> int& { return g.tankInfor[1].blood; }, -kLimit, true},
        {"damage past 32 bits", [](Json& j) { j["tankInfor"][2]["damage"] = 2147483648LL; },
         [](gameInfor& g) -> int& { return g.tankInfor[2].damage; }, kLimit, true},
        {"damage as a huge float", [](Json& j) { j["tankInfor"][3]["damage"] = 1e12; },
         [](gameInfor& g) -> int& { return g.tankInfor[3].damage; }, kLimit, true},
        {"level far below", [](Json& j) { j["tankInfor"][4]["level"] = -1e300; },
         [](gameInfor& g) -> int& { return g.tankInfor[4].level; }, -kLimit, true},
        {"pieces at the top of 64 bits", [](Json& j) { j["tankInfor"][5]["numPiece"] = 18446744073709551615ULL; },
         [](gameInfor& g) -> int& { return g.tankInfor[5].numPiece; }, kLimit, true},
        {"skill cooldown", [](Json& j) { j["skillInfor"][0]["coolDown"] = -2147483649LL; },
         [](gameInfor& g) -> int& { return g.skillInfor[0].coolDown; }, -kLimit, true},
        {"a star entry", [](Json& j) { j["levelInfor"][0]["arrStar"] = Json::array({10000000, 0, 0}); },
         [](gameInfor& g) -> int& { return g.levelInfor[0].arrStar[0]; }, kLimit, true},
        // Values the rules handle themselves stay as they are.
        {"zero damage", [](Json& j) { j["tankInfor"][6]["damage"] = 0; },
         [](gameInfor& g) -> int& { return g.tankInfor[6].damage; }, 0, false},
        {"negative health", [](Json& j) { j["tankInfor"][7]["blood"] = -5; },
         [](gameInfor& g) -> int& { return g.tankInfor[7].blood; }, -5, false},
        {"at the limit", [](Json& j) { j["tankInfor"][8]["damage"] = ProgressJson::kNumberLimit; },
         [](gameInfor& g) -> int& { return g.tankInfor[8].damage; }, kLimit, false},
    };
    for (const Clamp& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        gameInfor game = readDefaultsEditedBy(c.set);
        EXPECT_EQ(c.field(game), c.expected);
        EXPECT_EQ(log.hasWarning("clamped to"), c.clamped);
        gameInfor rest = defaults();
        c.field(rest) = c.expected;
        EXPECT_EQ(game, rest);
        EXPECT_TRUE(setAside().empty());
    }
}

// A file that is there but cannot be read may still hold all the player's progress: it is
// reported, and neither a read nor the write rule replaces it.
TEST_F(ProgressFileTest, FileThatCannotBeReadIsNeverReplaced) {
    for (const testing::UnreadableFile& u : testing::unreadableFiles()) {
        SCOPED_TRACE(u.kind);
        TempFolder own;
        const ProgressFile blocked(own.path());
        u.make(blocked.path());
        LogCapture log;
        gameInfor game = smallRecord();
        EXPECT_FALSE(blocked.read(game));
        EXPECT_EQ(game, smallRecord());
        EXPECT_TRUE(log.hasWarning(blocked.path().string()));
        EXPECT_FALSE(blocked.update(game, [](gameInfor& g) { g.tankInfor[0].numPiece = 5; }));
        EXPECT_FALSE(blocked.write(defaults()));
        EXPECT_TRUE(u.intact(blocked.path()));
        EXPECT_EQ(own.fileNames(), std::vector<std::string>{ProgressFile::kFileName});
    }
}

TEST_F(ProgressFileTest, WritesOnlyTheRecordsTheGameHas) {
    gameInfor grown = defaults();
    grown.levelInfor.resize(80, grown.levelInfor[0]);
    grown.tankInfor.resize(12, grown.tankInfor[0]);
    grown.skillInfor.resize(25, grown.skillInfor[0]);
    ASSERT_TRUE(file.write(grown));
    const Json written = *JsonText::parse(fileText());
    EXPECT_EQ(written["levelInfor"].size(), 70u);
    EXPECT_EQ(written["tankInfor"].size(), 10u);
    EXPECT_EQ(written["skillInfor"].size(), 20u);
    gameInfor read;
    ASSERT_TRUE(file.read(read));
    EXPECT_EQ(read, defaults());
}

// Two screens hold their own copies; each writes through the write rule, so the second write
// does not undo the first one's change.
TEST_F(ProgressFileTest, WriterRereadsTheFileSoAnotherScreensChangeSurvives) {
    ASSERT_TRUE(file.write(defaults()));
    gameInfor inventory, shop;
    file.read(inventory);
    file.read(shop);
    ASSERT_TRUE(file.update(inventory, [](gameInfor& g) {
        g.tankInfor[3].level += 1;
        g.tankInfor[3].blood += 10;
    }));
    ASSERT_TRUE(file.update(shop, [](gameInfor& g) { g.skillInfor[5].numPiece += 2; }));

    gameInfor now;
    file.read(now);
    EXPECT_EQ(now.tankInfor[3].level, defaults().tankInfor[3].level + 1);
    EXPECT_EQ(now.tankInfor[3].blood, defaults().tankInfor[3].blood + 10);
    EXPECT_EQ(now.skillInfor[5].numPiece, 2);
    EXPECT_EQ(shop, now);
}

TEST_F(ProgressFileTest, WriteRuleWithoutAFileAppliesTheChangeToTheWritersOwnRecord) {
    gameInfor game = defaults();
    game.levelInfor[0].arrStar = {1, 1, 0};
    ASSERT_TRUE(file.update(game, [](gameInfor& g) { g.levelInfor[1].isLock = true; }));
    gameInfor read;
    file.read(read);
    EXPECT_EQ(read.levelInfor[0].arrStar, (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(read.levelInfor[1].isLock);
}

// A writer that read before there was any file holds an empty record; its change is still stored
// and the file is whole.
TEST_F(ProgressFileTest, WriteRuleWithoutAFileOnAnEmptyRecordStillStoresTheChange) {
    gameInfor game;
    ASSERT_TRUE(file.update(game, [](gameInfor& g) {
        if (g.levelInfor.size() > 4) g.levelInfor[4].arrStar = {1, 1, 0};
    }));
    gameInfor expected = defaults();
    expected.levelInfor[4].arrStar = {1, 1, 0};
    EXPECT_EQ(game, expected);
    EXPECT_EQ(fileText(), ProgressFile::serialise(expected));
}

// Readers may be served from a parsed copy, but never one older than the file: not after a write
// through another object, not after the file was replaced behind the game's back with a text of
// the same length, not after it was deleted.
TEST_F(ProgressFileTest, ReaderNeverSeesAStaleCopyAfterTheFileChanged) {
    ASSERT_TRUE(file.write(defaults()));
    gameInfor first;
    file.read(first);
    file.read(first);  // now served from the parsed copy

    const ProgressFile otherScreen(folder.path());
    gameInfor upgrade = defaults();
    upgrade.tankInfor[2].numPiece = 4;
    ASSERT_TRUE(otherScreen.write(upgrade));
    gameInfor second;
    file.read(second);
    EXPECT_EQ(second.tankInfor[2].numPiece, 4);

    std::string text = ProgressFile::serialise(upgrade);
    const std::string from = "\"numPiece\":4", to = "\"numPiece\":7";
    text.replace(text.find(from), from.size(), to);
    writeRaw(text);
    gameInfor third;
    file.read(third);
    EXPECT_EQ(third.tankInfor[2].numPiece, 7);

    ASSERT_TRUE(file.remove());
    gameInfor fourth = smallRecord();
    EXPECT_FALSE(file.read(fourth));
    EXPECT_EQ(fourth, smallRecord());
}

void setModifiedSecondsAgo(const std::filesystem::path& path, int seconds) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const struct timespec times[2] = {now, {now.tv_sec - seconds, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct FileChange {
    const char* name;
    // Puts a text of the same length as the one read in place of the file.
    std::function<void(const std::filesystem::path& path, const std::string& text)> change;
    bool seen;
};

// A reader of a file that has not changed is served the parsed copy after one stat: the file is
// read again only when its stamp differs. The first case proves that: its in-place edit keeps the
// size and puts the old time back, which only a tool can do, and the copy is served.
TEST_F(ProgressFileTest, SettledFileIsReadAgainOnlyWhenItsStampChanged) {
    const FileChange cases[] = {
        {"edited in place, same size, time put back",
         [](const std::filesystem::path& p, const std::string& t) {
             std::ofstream(p, std::ios::binary | std::ios::trunc) << t;
             setModifiedSecondsAgo(p, 60);
         },
         false},
        {"edited in place, same size, new time",
         [](const std::filesystem::path& p, const std::string& t) {
             std::ofstream(p, std::ios::binary | std::ios::trunc) << t;
             setModifiedSecondsAgo(p, 30);
         },
         true},
        {"replaced by a rename, same size and time",
         [](const std::filesystem::path& p, const std::string& t) {
             const std::filesystem::path other = p.string() + ".other";
             std::ofstream(other, std::ios::binary) << t;
             setModifiedSecondsAgo(other, 60);
             std::filesystem::rename(other, p);
         },
         true},
    };
    for (const FileChange& c : cases) {
        SCOPED_TRACE(c.name);
        gameInfor before = defaults();
        before.tankInfor[2].numPiece = 4;
        ASSERT_TRUE(file.write(before));
        setModifiedSecondsAgo(file.path(), 60);
        gameInfor read;
        ASSERT_TRUE(file.read(read));  // parsed; its time is a minute old, so its stamp is trusted

        std::string text = fileText();
        const std::string from = "\"numPiece\":4", to = "\"numPiece\":7";
        text.replace(text.find(from), from.size(), to);
        c.change(file.path(), text);
        ASSERT_TRUE(file.read(read));
        EXPECT_EQ(read.tankInfor[2].numPiece, c.seen ? 7 : 4);
    }
}

TEST_F(ProgressFileTest, EachReaderGetsACopyOfItsOwnToChange) {
    ASSERT_TRUE(file.write(defaults()));
    gameInfor controller, shell;
    ASSERT_TRUE(file.read(controller));
    controller.tankInfor[0].blood = 1;
    controller.skillInfor.clear();
    ASSERT_TRUE(file.read(shell));
    EXPECT_EQ(shell, defaults());
}

// The game's own write leaves a copy that is exactly what a fresh read of the new text gives, also
// when the record written is one that such a read would complete.
TEST_F(ProgressFileTest, ReadAfterTheGamesOwnWriteGivesWhatTheTextHolds) {
    gameInfor shortRecord = defaults();
    shortRecord.tankInfor.resize(3);
    ASSERT_TRUE(file.write(defaults()));
    gameInfor game;
    ASSERT_TRUE(file.read(game));
    ASSERT_TRUE(file.write(shortRecord));
    ASSERT_TRUE(file.read(game));
    EXPECT_EQ(game, defaults());
    gameInfor upgraded = defaults();
    upgraded.tankInfor[5].level = 3;
    ASSERT_TRUE(file.write(upgraded));
    ASSERT_TRUE(file.read(game));
    EXPECT_EQ(game, upgraded);
}

TEST_F(ProgressFileTest, ParsedCopyIsNotSharedBetweenFolders) {
    TempFolder otherFolder;
    const ProgressFile other(otherFolder.path());
    gameInfor mine = defaults(), theirs = defaults();
    theirs.tankInfor[0].numPiece = 3;
    ASSERT_TRUE(file.write(mine));
    ASSERT_TRUE(other.write(theirs));
    gameInfor a, b;
    file.read(a);
    other.read(b);
    file.read(a);
    EXPECT_EQ(a.tankInfor[0].numPiece, 0);
    EXPECT_EQ(b.tankInfor[0].numPiece, 3);
}

TEST(ProgressFileLocation, IsStoryInfoInTheEnginesDataFolderAndNothingWithoutOne) {
    TempFolder folder;
    {
        EngineConfig config;
        config.dataFolder = folder.path();
        Engine engine(config);
        EXPECT_EQ(ProgressFile::current().path(), folder.path() / "StoryInfo.txt");
        EXPECT_TRUE(ProgressFile::current().write(DefaultProgress::record()));
        EXPECT_TRUE(ProgressFile::current().exists());
    }
    Engine noStorage;
    const ProgressFile none = ProgressFile::current();
    EXPECT_TRUE(none.path().empty());
    EXPECT_FALSE(none.exists());
    EXPECT_FALSE(none.write(DefaultProgress::record()));
    gameInfor game;
    EXPECT_FALSE(none.read(game));
}

} // namespace
} // namespace ta
