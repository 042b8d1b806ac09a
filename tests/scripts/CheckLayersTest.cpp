// The include rule's checker on small source trees: each case is one file with one include line,
// which the checker must accept or report.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "../platform/TempFolder.h"

namespace ta::testing {
namespace {

// Runs check-layers.sh over source trees built in temporary folders and judges it by its exit code
// and its printed report. A case writes its files below a "src" folder, hands that folder to
// check, and reads the Verdict: 0 when no rule is broken, 1 when one is, with the file named in
// the output. The table cases get a new tree each, so a file from one case cannot cause a breach
// in the next. One test copies the game's real sources, so it also fails when those sources break
// a rule themselves.
struct Verdict {
    // Stays -1 when the script could not be started or did not exit normally, so it matches
    // neither of the two codes the tests expect.
    int exitCode = -1;
    std::string output;
};

// An ofstream does not create missing folders, so they are made first. The stream is a temporary
// that closes at the end of its statement, which puts the text in the file before the script is
// started.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

Verdict check(const std::filesystem::path& src) {
    // The single quotes keep a path with spaces in one argument. popen reads only standard output,
    // so 2>&1 adds the error output to the same text.
    const std::string command =
        "bash '" TANKARENA_SOURCE_DIR "/scripts/check-layers.sh' '" + src.string() + "' 2>&1";
    Verdict v;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return v;
    // A line longer than the buffer arrives in pieces that are joined again here, so the size does
    // not limit the report.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) v.output += buffer;
    // pclose waits for the script to end and returns a wait status, not the exit code; the macros
    // below take the code out of it.
    const int status = pclose(pipe);
    v.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return v;
}

TEST(IncludeRule, EachFolderIncludesOnlyWhatTheTableAllows) {
    struct Case {
        const char* file;
        const char* line;
        bool breach;
    };
    // Direction matters: projectiles may include combat, but combat including projectiles is a
    // breach. An unknown folder such as tools is reported even for an include of platform.
    const Case cases[] = {
        {"state/A.cpp", "#include \"platform/Engine.h\"", false},
        {"state/A.cpp", "#include \"content/B.h\"", true},
        {"state/A.cpp", "#include \"services/B.h\"", true},
        {"state/A.cpp", "#include \"../content/B.h\"", true},  // relative, landing in content
        {"state/A.cpp", "#  include <content/B.h>", true},
        {"state/A.cpp", "// #include \"content/B.h\"", false},  // a comment includes nothing
        {"state/A.cpp", "#include \"B.h\"", false},             // its own folder
        {"platform/A.cpp", "#include <glm/glm.hpp>", false},
        {"platform/A.cpp", "#include \"state/B.h\"", true},
        {"services/A.cpp", "#include \"state/B.h\"", false},
        {"services/A.cpp", "#include \"player/B.h\"", true},
        {"player/A.cpp", "#include \"ai/B.h\"", true},  // ai stands above player
        {"ai/A.cpp", "#include \"player/B.h\"", false},
        {"ai/A.cpp", "#include \"projectiles/B.h\"", false},
        {"projectiles/A.cpp", "#include \"player/B.h\"", true},
        {"projectiles/A.cpp", "#include \"combat/B.h\"", false},
        {"combat/A.cpp", "#include \"services/B.h\"", false},
        {"combat/A.cpp", "#include \"projectiles/B.h\"", true},
        {"maps/A.cpp", "#include \"ai/B.h\"", false},
        {"ai/A.cpp", "#include \"maps/B.h\"", true},
        {"maps/A.cpp", "#include \"services/B.h\"", false},
        {"player/A.cpp", "#include \"battle/B.h\"", true},
        {"projectiles/A.cpp", "#include \"content/B.h\"", true},
        {"battle/A.cpp", "#include \"maps/B.h\"", false},
        {"battle/A.cpp", "#include \"menu/B.h\"", true},
        {"menu/A.cpp", "#include \"battle/B.h\"", false},
        {"content/A.cpp", "#include \"menu/B.h\"", false},
        {"content/A.cpp", "#include \"app/B.h\"", true},
        {"app/A.cpp", "#include \"content/B.h\"", false},
        {"tools/A.cpp", "#include \"platform/B.h\"", true},  // a folder the table does not know
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        TempFolder tree;
        const std::filesystem::path src = tree.path() / "src";
        // These two headers give "../content/B.h" and the plain "B.h" of state/A.cpp a real file
        // to land on. Most other targets, such as ai/B.h, are never written, so those cases must
        // be judged by the path alone.
        writeFile(src / "content/B.h", "#pragma once\n");
        writeFile(src / "state/B.h", "#pragma once\n");
        writeFile(src / c.file, std::string("// first line\n") + c.line + "\n");
        const Verdict v = check(src);
        EXPECT_EQ(v.exitCode, c.breach ? 1 : 0) << v.output;
        // Exit code 1 alone would not show which file was blamed, so a breach must also name its
        // path.
        if (c.breach) {
            EXPECT_NE(v.output.find(std::string("src/") + c.file), std::string::npos) << v.output;
        }
    }
}

// The battle mode is read through its table; comparing its number is a breach anywhere but in
// state/, where the table lives.
TEST(IncludeRule, NoModeNumberIsTestedOutsideTheStateFolder) {
    struct Case {
        const char* file;
        const char* line;
        bool breach;
    };
    // The breaches vary the form: number on the left, no spaces around ==, and a switch. Assigning
    // the mode, asking isMode and passing the number to a log call compare nothing, so they pass.
    const Case cases[] = {
        {"battle/A.cpp", "    if (GeneralScript::modePlayer == 1) go();", true},
        {"ai/A.cpp", "    if (2 != GeneralScript::modePlayer) go();", true},
        {"player/A.cpp", "    switch (GeneralScript::modePlayer) {", true},
        {"projectiles/A.cpp", "    return modePlayer==kDeathmatch;", true},
        {"state/A.cpp", "    return modePlayer == static_cast<int>(mode);", false},
        {"battle/A.cpp", "    GeneralScript::modePlayer = 2;", false},
        {"ai/A.cpp", "    if (GeneralScript::isMode(BattleMode::Demo)) go();", false},
        {"menu/A.cpp", "    Log::debug(\"menu\", \"mode {}\", GeneralScript::modePlayer);", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.line);
        TempFolder tree;
        const std::filesystem::path src = tree.path() / "src";
        // The leading comment line pushes the tested line to the second place, which is why ":2:"
        // is expected below.
        writeFile(src / c.file, std::string("// first line\n") + c.line + "\n");
        const Verdict v = check(src);
        EXPECT_EQ(v.exitCode, c.breach ? 1 : 0) << v.output;
        if (c.breach) {
            EXPECT_NE(v.output.find(std::string("src/") + c.file + ":2:"), std::string::npos) << v.output;
        }
    }
}

// A copy of the game's own tree passes; one upward include and one mode number planted in it
// are both reported.
TEST(IncludeRule, APlantedBreachInTheGamesTreeFails) {
    TempFolder tree;
    const std::filesystem::path src = tree.path() / "src";
    std::filesystem::copy(TANKARENA_SOURCE_DIR "/src", src, std::filesystem::copy_options::recursive);
    // The copy has to pass before anything is planted; otherwise the count of 2 below could
    // include breaches that were already there.
    EXPECT_EQ(check(src).exitCode, 0);
    writeFile(src / "projectiles/Planted.cpp", "#include \"battle/GameManager.h\"\n");
    writeFile(src / "ai/PlantedMode.cpp", "bool planted() { return ta::GeneralScript::modePlayer == 1; }\n");
    const Verdict v = check(src);
    EXPECT_EQ(v.exitCode, 1);
    EXPECT_NE(v.output.find("src/projectiles/Planted.cpp:1:"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("src/ai/PlantedMode.cpp:1:"), std::string::npos) << v.output;
    // One include breach and one mode breach add up to 2, so a single run must apply both rules
    // and share one count.
    EXPECT_NE(v.output.find("2 breach"), std::string::npos) << v.output;
}

TEST(IncludeRule, ReportsTheLineOfEveryBreach) {
    TempFolder tree;
    const std::filesystem::path src = tree.path() / "src";
    writeFile(src / "ai/A.cpp", "#include \"ai/A.h\"\n#include \"battle/X.h\"\n\n#include \"content/Y.h\"\n");
    const Verdict v = check(src);
    EXPECT_EQ(v.exitCode, 1);
    EXPECT_NE(v.output.find("src/ai/A.cpp:2:"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("src/ai/A.cpp:4:"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("2 breach"), std::string::npos) << v.output;
}

} // namespace
} // namespace ta::testing
