// Every input of the fuzz targets (their seeds, and the inputs that crashed or lost data before)
// goes through the game's own readers, as a file in a data folder, on every test run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Preferences.h"
#include "state/ProgressFile.h"

namespace ta {
namespace {

using testing::TempFolder;

std::vector<std::filesystem::path> inputsOf(const char* reader) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TANKARENA_FUZZ_INPUTS) / reader))
        files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs `check` on a data folder of its own holding each input of `reader` as the file `name`.
template <class Check>
void forEachInputAs(const char* reader, const char* name, Check check) {
    const auto inputs = inputsOf(reader);
    ASSERT_GE(inputs.size(), 4u);
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        TempFolder dir;
        std::filesystem::copy_file(input, dir.path() / name);
        check(dir);
    }
}

size_t filesSetAside(const TempFolder& dir) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        n += e.path().filename().string().find(".bad-") != std::string::npos;
    return n;
}

TEST(FuzzInputs, ProgressReaderTakesEachAndLeavesAFileThatReadsClean) {
    forEachInputAs("progress", ProgressFile::kFileName, [](const TempFolder& dir) {
        const ProgressFile file(dir.path());
        gameInfor game;
        ASSERT_TRUE(file.read(game));
        ASSERT_GE(game.levelInfor.size(), static_cast<size_t>(gameInfor::kLevels));
        ASSERT_GE(game.tankInfor.size(), static_cast<size_t>(gameInfor::kTanks));
        ASSERT_GE(game.skillInfor.size(), static_cast<size_t>(gameInfor::kSkills));
        // Whatever the read repaired or replaced is now a file with nothing left to repair.
        const std::string text = AtomicFile::read(file.path()).value_or("");
        std::string problem;
        std::vector<std::string> repairs;
        ASSERT_TRUE(ProgressFile::fromText(text, problem, repairs)) << problem;
        EXPECT_TRUE(repairs.empty()) << repairs.front();
        const size_t aside = filesSetAside(dir);
        gameInfor again;
        ASSERT_TRUE(file.read(again));
        EXPECT_EQ(filesSetAside(dir), aside);
    });
}

TEST(FuzzInputs, PreferencesReaderTakesEachAndLeavesAFileThatReadsClean) {
    forEachInputAs("preferences", Preferences::kFileName, [](const TempFolder& dir) {
        std::string saved;
        {
            Preferences prefs(dir.path());
            prefs.setInt("touched", 1);
            saved = prefs.text();
        }
        std::string problem;
        std::vector<std::string> repairs;
        ASSERT_TRUE(Preferences::fromText(saved, problem, repairs)) << problem;
        EXPECT_TRUE(repairs.empty()) << repairs.front();
        const size_t aside = filesSetAside(dir);
        Preferences again(dir.path());
        EXPECT_EQ(again.getInt("touched"), 1);
        EXPECT_EQ(again.text(), saved);
        EXPECT_EQ(filesSetAside(dir), aside);
    });
}

} // namespace
} // namespace ta
