// Preferences, atomic writes and damaged files.
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

namespace ta {
namespace {

using testing::TempFolder;

std::string slurp(const std::filesystem::path& p) { return AtomicFile::read(p).value_or("<missing>"); }

TEST(Preferences, ValuesSurviveARestart) {
    TempFolder dir;
    {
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

TEST(Preferences, DamagedFileIsKeptAsideAndDefaultsAreUsed) {
    TempFolder dir;
    const auto file = dir.path() / Preferences::kFileName;
    {
        std::ofstream out(file);
        out << "{\"floats\":{\"money\":";
    }
    Preferences prefs(dir.path());
    EXPECT_FLOAT_EQ(prefs.getFloat("money", 0), 0);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind(std::string(Preferences::kFileName) + ".bad-", 0) == 0) {
            ++aside;
            EXPECT_EQ(slurp(e.path()), "{\"floats\":{\"money\":");
        }
    EXPECT_EQ(aside, 1);
    prefs.setFloat("money", 3);
    EXPECT_FLOAT_EQ(Preferences(dir.path()).getFloat("money"), 3);
}

TEST(AtomicFile, FailureBeforeRenameLeavesTheOldFileIntact) {
    TempFolder dir;
    const auto file = dir.path() / "StoryInfo.txt";
    ASSERT_TRUE(AtomicFile::write(file, "old"));
    AtomicFile::failNextWriteBeforeRename();
    EXPECT_FALSE(AtomicFile::write(file, "new and longer"));
    EXPECT_EQ(slurp(file), "old");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    EXPECT_TRUE(AtomicFile::write(file, "new"));
    EXPECT_EQ(slurp(file), "new");
}

TEST(AtomicFile, WriteIntoAMissingFolderFailsCleanly) {
    TempFolder dir;
    EXPECT_FALSE(AtomicFile::write(dir.path() / "no" / "such" / "file", "x"));
}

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
    const auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "x";
    const std::string problem = DataFolder::prepare(blocker / "data");
    EXPECT_NE(problem.find((blocker / "data").string()), std::string::npos) << problem;
}

} // namespace
} // namespace ta
