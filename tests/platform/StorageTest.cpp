// Preferences, atomic writes, damaged and unreadable files, the data folder's lock and the
// temporary folders of headless runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <climits>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"
#include "UnreadableFile.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Json.h"
#include "platform/Preferences.h"

namespace ta {
namespace {

using testing::TempFolder;

// The marker keeps a file that yields no content apart from an empty one, which reads as "".
std::string slurp(const std::filesystem::path& p) { return AtomicFile::read(p).value_or("<missing>"); }

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to allow comparing
    // whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// The name must be followed by ".bad-", so the original file itself is not counted. What comes
// after that prefix is left open.
std::vector<std::filesystem::path> setAside(const std::filesystem::path& folder, const std::string& name) {
    std::vector<std::filesystem::path> aside;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().rfind(name + ".bad-", 0) == 0) aside.push_back(e.path());
    return aside;
}

// Writes directly and not through AtomicFile, so tests can plant broken content and leftovers.
// Binary mode keeps the bytes exact, and the temporary stream is closed when the statement ends.
void writeText(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(Preferences, ValuesSurviveARestart) {
    TempFolder dir;
    {
        // The inner scope ends this object before the next one opens the folder. Nothing calls
        // save, so the values must have reached the file by then without it.
        Preferences prefs(dir.path());
        prefs.setFloat("money", 1250.5f);
        prefs.setInt("dayChest2", 23);
        prefs.setString("name", "tank");
    }
    Preferences again(dir.path());
    EXPECT_FLOAT_EQ(again.getFloat("money"), 1250.5f);
    EXPECT_EQ(again.getInt("dayChest2"), 23);
    EXPECT_EQ(again.getString("name"), "tank");
    EXPECT_EQ(again.getInt("missing", -4), -4);
    EXPECT_EQ(again.getInt("money", 9), 9);  // a float is not read as an int
}

// A file that is not a preferences file at all is kept aside whole and the game starts from the
// defaults; the next start finds a good file.
TEST(Preferences, DamagedFileIsKeptAsideAndDefaultsAreUsed) {
    // The last text holds a string of kMaxFileBytes characters plus the JSON around it, so it
    // passes the limit by the length of that wrapping.
    const std::string texts[] = {
        "{\"floats\":{\"money\":",                                    // cut short
        "[1,2]",                                                       // not an object
        "null",
        // "ints" nested 100,000 deep crashed every start in the copy of the section.
        "{\"ints\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
        // Valid JSON, but no preferences file is a megabyte.
        "{\"strings\":{\"note\":\"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}}",
    };
    for (const std::string& text : texts) {
        // The label is cut to 30 characters because two of the texts are 100,000 characters or
        // longer.
        SCOPED_TRACE(text.substr(0, 30));
        TempFolder dir;
        writeText(dir.path() / Preferences::kFileName, text);
        Preferences prefs(dir.path());
        EXPECT_FLOAT_EQ(prefs.getFloat("money", 0), 0);
        const auto aside = setAside(dir.path(), Preferences::kFileName);
        ASSERT_EQ(aside.size(), 1u);
        // The copy must match byte for byte, so nothing of the player's damaged file is lost to
        // the repair.
        EXPECT_EQ(slurp(aside[0]), text);
        prefs.setFloat("money", 3);
        // The first object is still alive here, so the 3 must already be in the file for a second
        // object to read it.
        EXPECT_FLOAT_EQ(Preferences(dir.path()).getFloat("money"), 3);
        EXPECT_EQ(setAside(dir.path(), Preferences::kFileName).size(), 1u);
    }
}

// One bad value used to set the whole file aside (500 coins became 0) or was undefined
// behaviour. Each value is read on its own: the bad one falls back to the caller's default, the
// rest is kept, and the original is copied aside once.
TEST(Preferences, BadValueFallsBackAloneAndTheRestIsKept) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(const Preferences&)> check;
    };
    const Case cases[] = {
        {"string where an int belongs", R"({"ints":{"yearChest2":"2024","dayChest2":3},"floats":{"money":500}})",
         [](const Preferences& p) {
             EXPECT_EQ(p.getInt("yearChest2", -1), -1);
             EXPECT_EQ(p.getInt("dayChest2"), 3);
         }},
        {"float past the int range", R"({"ints":{"a":1e10,"b":-3e10},"floats":{"money":500}})",
         [](const Preferences& p) {
             EXPECT_EQ(p.getInt("a"), INT_MAX);
             EXPECT_EQ(p.getInt("b"), INT_MIN);
         }},
        {"whole number past 64 bits", R"({"ints":{"a":18446744073709551616},"floats":{"money":500}})",
         [](const Preferences& p) { EXPECT_EQ(p.getInt("a"), INT_MAX); }},
        {"fraction where an int belongs", R"({"ints":{"a":2.5},"floats":{"money":500}})",
         [](const Preferences& p) { EXPECT_EQ(p.getInt("a", 7), 7); }},
        {"float past the float range", R"({"floats":{"money":500,"card":-1e39}})",
         [](const Preferences& p) { EXPECT_EQ(p.getFloat("card"), -FLT_MAX); }},
        {"null an older version wrote for an infinite balance", R"({"floats":{"money":500,"card":null}})",
         [](const Preferences& p) { EXPECT_EQ(p.getFloat("card", 2), 2); }},
        {"number where a string belongs", R"({"floats":{"money":500},"strings":{"name":7}})",
         [](const Preferences& p) { EXPECT_EQ(p.getString("name", "none"), "none"); }},
        {"section that is not an object", R"({"ints":[1,2],"floats":{"money":500}})",
         [](const Preferences& p) { EXPECT_FALSE(p.hasKey("0")); }},
        {"section the game does not know", R"({"colours":{"hull":"red"},"floats":{"money":500}})",
         [](const Preferences& p) { EXPECT_FALSE(p.hasKey("hull")); }},
        {"key stored twice", R"({"floats":{"money":500},"ints":{"money":1}})",
         [](const Preferences& p) { EXPECT_EQ(p.getInt("money", -1), 500); }},  // the first, read as an int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        writeText(dir.path() / Preferences::kFileName, c.text);
        {
            Preferences prefs(dir.path());
            EXPECT_FLOAT_EQ(prefs.getFloat("money"), 500);
            c.check(prefs);
        }
        const auto aside = setAside(dir.path(), Preferences::kFileName);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(slurp(aside[0]), c.text);
        // The repaired file is what the next start reads: no second copy, the same values.
        Preferences again(dir.path());
        EXPECT_FLOAT_EQ(again.getFloat("money"), 500);
        c.check(again);
        EXPECT_EQ(setAside(dir.path(), Preferences::kFileName).size(), 1u);
    }
}

// A value is read as the kind the caller asks for whenever that kind can hold it: a whole number
// stored for a float balance used to read as 0, and the next reward replaced 500 coins by the
// reward alone.
TEST(Preferences, StoredNumberIsReadWhateverItsJsonKind) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(Preferences&)> check;
    };
    const Case cases[] = {
        {"a whole number for a float balance", R"({"ints":{"money":500}})",
         [](Preferences& p) {
             EXPECT_FLOAT_EQ(p.getFloat("money"), 500);
             EXPECT_EQ(p.getInt("money"), 500);
         }},
        {"an integral float for an int", R"({"floats":{"dayChest2":23.0,"yearChest2":-4}})",
         [](Preferences& p) {
             EXPECT_EQ(p.getInt("dayChest2"), 23);
             EXPECT_EQ(p.getInt("yearChest2"), -4);
         }},
        {"an int read as a float and back", R"({"ints":{"card":7}})",
         [](Preferences& p) {
             EXPECT_FLOAT_EQ(p.getFloat("card"), 7);
             EXPECT_EQ(p.getInt("card"), 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        writeText(dir.path() / Preferences::kFileName, c.text);
        Preferences prefs(dir.path());
        c.check(prefs);
        EXPECT_TRUE(setAside(dir.path(), Preferences::kFileName).empty());
    }
    // The reward is added to the balance, and the next start reads the sum.
    TempFolder dir;
    writeText(dir.path() / Preferences::kFileName, R"({"ints":{"money":500}})");
    {
        Preferences prefs(dir.path());
        prefs.setFloat("money", prefs.getFloat("money") + 450);
    }
    EXPECT_FLOAT_EQ(Preferences(dir.path()).getFloat("money"), 950);
    EXPECT_TRUE(setAside(dir.path(), Preferences::kFileName).empty());
}

// A value the caller cannot use as the kind it asks for falls back to the caller's default, with a
// warning and a copy of the file as it was, before any write replaces it.
TEST(Preferences, ValueOfAnUnusableKindIsCopiedAsideBeforeItIsReplaced) {
    struct Case {
        const char* name;
        const char* text;
        std::function<void(Preferences&)> readAndReplace;
    };
    const Case cases[] = {
        {"a text for a float balance", R"({"strings":{"money":"lots"}})",
         [](Preferences& p) {
             EXPECT_FLOAT_EQ(p.getFloat("money", -1), -1);
             p.setFloat("money", 450);
         }},
        {"a fraction for an int", R"({"floats":{"dayChest2":2.5}})",
         [](Preferences& p) {
             EXPECT_EQ(p.getInt("dayChest2", -1), -1);
             p.setInt("dayChest2", 3);
         }},
        {"an int past the float-to-int range", R"({"floats":{"dayChest2":3e9}})",
         [](Preferences& p) {
             EXPECT_EQ(p.getInt("dayChest2", -1), -1);
             p.setInt("dayChest2", 3);
         }},
        {"a number for a text", R"({"floats":{"name":7}})",
         [](Preferences& p) {
             EXPECT_EQ(p.getString("name", "none"), "none");
             p.setString("name", "tank");
         }},
        {"a text replaced without being read", R"({"strings":{"money":"lots"}})",
         [](Preferences& p) { p.setFloat("money", 450); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        writeText(dir.path() / Preferences::kFileName, c.text);
        Preferences prefs(dir.path());
        c.readAndReplace(prefs);
        const auto aside = setAside(dir.path(), Preferences::kFileName);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(slurp(aside[0]), c.text);
    }
}

// Several changes in one write: all stored, or with the write failing none, in memory either.
TEST(Preferences, ChangesMadeTogetherAreStoredTogetherOrNotAtAll) {
    TempFolder dir;
    Preferences prefs(dir.path());
    prefs.setFloat("money", 500);
    const auto pay = [](Preferences& p) {
        p.setFloat("money", p.getFloat("money") + 450);
        p.setString("record", "level 1");
    };
    AtomicFile::failNextWriteBeforeRename();
    EXPECT_FALSE(prefs.changeTogether(pay));
    EXPECT_FLOAT_EQ(prefs.getFloat("money"), 500);
    EXPECT_FALSE(prefs.hasKey("record"));
    EXPECT_FALSE(Preferences(dir.path()).hasKey("record"));

    EXPECT_TRUE(prefs.changeTogether(pay));
    const Preferences again(dir.path());
    EXPECT_FLOAT_EQ(again.getFloat("money"), 950);
    EXPECT_EQ(again.getString("record"), "level 1");
}

// A balance past the float range was written as null, which wiped the file at the next start.
TEST(Preferences, NonFiniteNumbersAreNeverWritten) {
    TempFolder dir;
    {
        Preferences prefs(dir.path());
        prefs.setFloat("money", FLT_MAX);
        // FLT_MAX times 2 overflows to infinity, which is stored as FLT_MAX again, so a balance
        // that has grown too large stays at the top.
        prefs.setFloat("money", prefs.getFloat("money") * 2);  // infinity
        prefs.setFloat("card", -INFINITY);
        prefs.setFloat("name", 4);
        // NaN has no nearest finite value, so the write is ignored and the 4 set just before
        // remains.
        prefs.setFloat("name", NAN);
        EXPECT_EQ(prefs.getFloat("money"), FLT_MAX);
        EXPECT_EQ(prefs.getFloat("name"), 4);
    }
    const std::string text = slurp(dir.path() / Preferences::kFileName);
    EXPECT_EQ(text.find("null"), std::string::npos) << text;
    Preferences again(dir.path());
    EXPECT_EQ(again.getFloat("money"), FLT_MAX);
    EXPECT_EQ(again.getFloat("card"), -FLT_MAX);
    EXPECT_EQ(again.getFloat("name"), 4);
    // The numbers were made finite before they were written, so the next start finds nothing to
    // repair and sets nothing aside.
    EXPECT_TRUE(setAside(dir.path(), Preferences::kFileName).empty());
}

// A preferences file that cannot be read is left alone: the game plays on with empty preferences
// and saves none of them over it.
TEST(Preferences, FileThatCannotBeReadIsNeverReplaced) {
    // Each kind brings its own way to create the file and its own test that it is unchanged, so
    // the loop needs no knowledge of what makes it unreadable.
    for (const testing::UnreadableFile& u : testing::unreadableFiles()) {
        SCOPED_TRACE(u.kind);
        TempFolder dir;
        const auto file = dir.path() / Preferences::kFileName;
        u.make(file);
        Preferences prefs(dir.path());
        EXPECT_EQ(prefs.getFloat("money", -1), -1);
        prefs.setFloat("money", 10);
        // The result must be false, not a quiet success, so that a caller can tell that the new
        // value is not on disk.
        EXPECT_FALSE(prefs.save());
        EXPECT_TRUE(u.intact(file));
        // The folder holds just the original name: no copy was set aside and no temporary file was
        // left by the refused save.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{Preferences::kFileName});
    }
}

TEST(AtomicFile, FailureBeforeRenameLeavesTheOldFileIntact) {
    TempFolder dir;
    const auto file = dir.path() / "StoryInfo.txt";
    ASSERT_TRUE(AtomicFile::write(file, "old"));
    // The failure is armed for one write only, so the later write of "new" succeeds without any
    // reset.
    AtomicFile::failNextWriteBeforeRename();
    EXPECT_FALSE(AtomicFile::write(file, "new and longer"));
    EXPECT_EQ(slurp(file), "old");
    // The failed write must also clear away its own temporary file, or the folder would hold a
    // second name.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"StoryInfo.txt"});
    EXPECT_TRUE(AtomicFile::write(file, "new"));
    EXPECT_EQ(slurp(file), "new");
}

// Two copies of the game writing one file used to share "<name>.tmp": one writer's text followed by
// the tail of the other's. Every write now has a temporary file of its own.
TEST(AtomicFile, TwoWritersOnOneFileLeaveOneWholeVersion) {
    TempFolder dir;
    const auto file = dir.path() / "StoryInfo.txt";
    constexpr int kWrites = 150;
    // Versions of different lengths, so that a mix of two would show.
    auto version = [](int writer, int n) {
        // Writer 1 pads with 137 to 286 characters and writer 2 with 174 to 323, so a shorter text
        // written over a longer one would leave a visible tail.
        return JsonText::dump(Json{{"writer", writer}, {"write", n}, {"padding", std::string(100 + 37 * writer + n, 'x')}});
    };
    // Both threads add to this count, so it has to be atomic.
    std::atomic<int> failed{0};
    auto writer = [&](int id) {
        for (int n = 0; n < kWrites; ++n)
            if (!AtomicFile::write(file, version(id, n))) ++failed;
    };
    std::thread a(writer, 1), b(writer, 2);
    a.join();
    b.join();
    EXPECT_EQ(failed, 0);
    const std::string last = slurp(file);
    const std::optional<Json> json = JsonText::parse(last);
    ASSERT_TRUE(json) << last;
    // The surviving text names its writer and its write number. Building that version again and
    // comparing every byte shows that no part came from another one.
    EXPECT_EQ(last, version((*json)["writer"].get<int>(), (*json)["write"].get<int>()));
    // Whichever rename came last was the final one of its thread, and each thread ends with write
    // 149, so an earlier number would mean that a newer version was lost.
    EXPECT_EQ((*json)["write"].get<int>(), kWrites - 1);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"StoryInfo.txt"});
}

// What a killed game leaves: its temporary files go at the next start, nothing else does.
TEST(AtomicFile, LeftoverTemporaryFilesAreRemovedAndNothingElse) {
    TempFolder dir, outside;
    // Two forms count as leftovers: a name ending in ".tmp", and ".tmp-" followed by three groups
    // of digits at the very end.
    const std::vector<std::string> leftovers = {"StoryInfo.txt.tmp-4242-7-123456", "preferences.json.tmp-1-1-1",
                                                "StoryInfo.txt.tmp"};
    // These are near misses: "notes.tmp-draft" has no number groups, and "x.tmp-1-2-3.txt" has
    // them but goes on after them.
    const std::vector<std::string> kept = {"StoryInfo.txt", "StoryInfo.txt.bad-20240101-000000", "notes.tmp-draft",
                                           "tankarena.log", "x.tmp-1-2-3.txt"};
    for (const auto& n : leftovers) writeText(dir.path() / n, "partial");
    for (const auto& n : kept) writeText(dir.path() / n, "keep");
    // This folder and the link below have names that match the leftover form, so they show that
    // the name alone is not enough for removal.
    std::filesystem::create_directory(dir.path() / "saves.tmp-1-1-1");
    writeText(outside.path() / "target", "not ours");
    std::filesystem::create_symlink(outside.path() / "target", dir.path() / "link.tmp-1-1-1");

    // The return value is the number of files removed, here 3, and does not include the folder or
    // the link that were passed over.
    EXPECT_EQ(AtomicFile::removeLeftovers(dir.path()), static_cast<int>(leftovers.size()));
    std::vector<std::string> expected = kept;
    expected.push_back("saves.tmp-1-1-1");
    expected.push_back("link.tmp-1-1-1");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
    // The link survives and so does the file it points to, so the sweep has not reached through it
    // into another folder.
    EXPECT_EQ(slurp(outside.path() / "target"), "not ours");
}

TEST(AtomicFile, ReadStopsAtItsLimit) {
    TempFolder dir;
    const auto file = dir.path() / "big";
    writeText(file, std::string(5000, 'x'));
    // 5000 bytes against a limit of 4096 give TooLarge with an empty text, not the first 4096
    // bytes, so a caller cannot take a cut file for a whole one.
    const AtomicFile::Contents c = AtomicFile::readAtMost(file, 4096);
    EXPECT_EQ(c.found, AtomicFile::Found::TooLarge);
    EXPECT_TRUE(c.text.empty());
    EXPECT_NE(c.problem.find("4096"), std::string::npos) << c.problem;
    // The limit is inclusive: a file of exactly 5000 bytes is read in full when 5000 are allowed.
    EXPECT_EQ(AtomicFile::readAtMost(file, 5000).text.size(), 5000u);
    EXPECT_EQ(AtomicFile::readAtMost(dir.path() / "none", 10).found, AtomicFile::Found::Missing);
}

TEST(AtomicFile, WriteIntoAMissingFolderFailsCleanly) {
    TempFolder dir;
    // The missing parents are neither created nor answered with an exception; the write just
    // returns false.
    EXPECT_FALSE(AtomicFile::write(dir.path() / "no" / "such" / "file", "x"));
}

// A path given by the caller comes first, then TANKARENA_DATA_DIR, then XDG_DATA_HOME, then HOME.
// Each variable is unset after its check so that the next source is reached. The first two are
// used as they are, while the others get the game's own subfolder added.
TEST(DataFolder, ResolutionOrder) {
    setenv("TANKARENA_DATA_DIR", "/tmp/env-data", 1);
    EXPECT_EQ(DataFolder::resolve(std::filesystem::path("/given")), "/given");
    EXPECT_EQ(DataFolder::resolve(std::nullopt), "/tmp/env-data");
    unsetenv("TANKARENA_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(DataFolder::resolve(std::nullopt), "/tmp/xdg/tankarena");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataFolder::resolve(std::nullopt), "/home/player/.local/share/tankarena");
    EXPECT_EQ(DataFolder::resolveCache(std::filesystem::path("/given")), "/given/cache");
}

TEST(DataFolder, UnwritableFolderIsReportedByName) {
    TempFolder dir;
    // A regular file stands where a parent folder is needed, so creating the folder fails even for
    // root, whom permission bits would not stop.
    const auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "x";
    const std::string problem = DataFolder::prepare(blocker / "data");
    EXPECT_NE(problem.find((blocker / "data").string()), std::string::npos) << problem;
}

TEST(DataFolderLock, OneHolderPerFolderAndTheSecondIsToldWhoHasIt) {
    TempFolder dir, other;
    std::string problem;
    auto first = DataFolderLock::take(dir.path(), problem);
    ASSERT_TRUE(first) << problem;
    EXPECT_TRUE(DataFolderLock::isHeld(dir.path()));

    // The second attempt comes from the same process and is refused all the same, so the lock
    // counts holders and not processes.
    auto second = DataFolderLock::take(dir.path(), problem);
    EXPECT_FALSE(second);
    EXPECT_NE(problem.find(dir.path().string()), std::string::npos) << problem;
    // The holder is this very process, so its own id is the one expected in the message.
    EXPECT_NE(problem.find("process " + std::to_string(::getpid())), std::string::npos) << problem;

    std::string otherProblem;
    // The lock is per folder, so another folder can be taken meanwhile. This holder is a temporary
    // and lets go at the end of the statement.
    EXPECT_TRUE(DataFolderLock::take(other.path(), otherProblem)) << otherProblem;
    // Destroying the holder releases the folder, and the last line shows that it can be taken
    // again straight away.
    first.reset();
    EXPECT_FALSE(DataFolderLock::isHeld(dir.path()));
    EXPECT_TRUE(DataFolderLock::take(dir.path(), problem)) << problem;
}

// The sweep at start removes only the game's own temporary folders whose run is gone.
TEST(DataFolder, AbandonedTemporaryFoldersAreRemovedAndNothingElse) {
    TempFolder parent, elsewhere;
    // Locks kept here play the part of runs still in progress. Declared after the folders, they
    // are released before the folders are destroyed.
    std::vector<std::unique_ptr<DataFolderLock>> running;
    auto temporary = [&](const std::string& name, bool mark, bool live) {
        const auto folder = parent.path() / name;
        std::filesystem::create_directory(folder);
        writeText(folder / "StoryInfo.txt", "{}");
        std::string problem;
        // Every folder is locked while it is set up. Unless it counts as live, the lock ends with
        // this function, which leaves the folder as a killed run would.
        auto lock = DataFolderLock::take(folder, problem);
        if (mark) DataFolder::markTemporary(folder);
        if (live) running.push_back(std::move(lock));
        return folder;
    };
    temporary("tankarena-sim-killed", true, false);
    temporary("tankarena-sim-killed2", true, false);
    temporary("tankarena-sim-running", true, true);
    temporary("tankarena-sim-unmarked", false, false);
    temporary("other-game-sim-killed", true, false);
    // Marked and unlocked like the two killed ones, but it is passed to the sweep as the folder in
    // use, so it must stay.
    const auto given = temporary("tankarena-sim-given", true, false);
    writeText(parent.path() / "tankarena-sim-file", "x");
    const auto target = elsewhere.path() / "marked";
    std::filesystem::create_directory(target);
    DataFolder::markTemporary(target);
    // The link has the right prefix and leads to a marked folder, so a sweep that followed links
    // would remove something outside the parent.
    std::filesystem::create_directory_symlink(target, parent.path() / "tankarena-sim-link");
    // Everything but the two killed folders stays, each for a different reason: wrong prefix, not
    // a folder, in use by the caller, a link, locked, or without the mark.
    std::vector<std::string> expected = {"other-game-sim-killed", "tankarena-sim-file", "tankarena-sim-given",
                                         "tankarena-sim-link", "tankarena-sim-running", "tankarena-sim-unmarked"};
    // Giving a folder to another owner needs root, so this case is added only then. Such a folder
    // is kept although it is marked and unlocked.
    if (::geteuid() == 0) {
        const auto foreign = temporary("tankarena-sim-foreign", true, false);
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        expected.push_back("tankarena-sim-foreign");
    }
    std::sort(expected.begin(), expected.end());

    EXPECT_EQ(DataFolder::removeAbandonedTemporaries(given, parent.path()), 2);
    EXPECT_EQ(namesIn(parent.path()), expected);
    // The mark inside the linked folder must still be there, which shows that the sweep did not
    // empty the target while leaving the link.
    EXPECT_TRUE(std::filesystem::exists(target / DataFolder::kTemporaryMark));
}

TEST(DataFolder, TemporaryFolderIsNewPrivateAndNamedForTheSweep) {
    std::string problem;
    // Two calls in a row must give two folders, so two runs started together never share one.
    const auto a = DataFolder::createTemporary(problem), b = DataFolder::createTemporary(problem);
    ASSERT_FALSE(a.empty()) << problem;
    EXPECT_NE(a, b);
    // The sweep goes by this prefix, so a folder created under another name would never be cleaned
    // up after a killed run.
    EXPECT_EQ(a.filename().string().rfind(DataFolder::kTemporaryPrefix, 0), 0u);
    // The comparison is exact: full access for the owner and none for group or others.
    EXPECT_EQ(std::filesystem::status(a).permissions(), std::filesystem::perms::owner_all);
    // createTemporary hands back just a path, which has no destructor to remove the folder, so the
    // test does it.
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}

} // namespace
} // namespace ta
