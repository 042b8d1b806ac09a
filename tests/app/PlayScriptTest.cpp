// The script of `play --script FILE`: its five steps, and a wrong line as a usage error that names
// its line.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/PlayScript.h"

namespace ta {
namespace {

using Kind = PlayScript::Step::Kind;

// Feeds script text and script files to the parser and checks either the steps it returns or its
// error message. Most tests go through this helper, which reads from memory under the name s.txt,
// the name an error then starts with. The file tests use PlayScript::load instead, and one passes
// a script through the command line and GameApp to see the exit code. A script either gives its
// steps in frame order or an error and no steps.
PlayScript parsed(const std::string& text) {
    std::istringstream in(text);
    return PlayScript::parse(in, "s.txt");
}

TEST(PlayScript, ReadsEveryStepInFrameOrder) {
    const PlayScript s = parsed(
        "# a tour\n"
        "\n"
        "90 shot out/home.png\n"
        "10 click 0.25 0.75\n"
        "20 key escape\n"
        "  30 hold right 0.5\n"
        "90 quit\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.steps.size(), 5u);
    EXPECT_EQ(s.steps[0].kind, Kind::Click);
    EXPECT_EQ(s.steps[0].frame, 10);
    EXPECT_EQ(s.steps[0].at, glm::vec2(0.25f, 0.75f));
    EXPECT_EQ(s.steps[0].line, 4);
    EXPECT_EQ(s.steps[1].kind, Kind::Key);
    EXPECT_EQ(s.steps[1].key, "escape");
    EXPECT_EQ(s.steps[2].kind, Kind::Hold);
    EXPECT_DOUBLE_EQ(s.steps[2].seconds, 0.5);
    // The sort has to be stable: if quit came before the shot of frame 90, the picture would be
    // lost.
    EXPECT_EQ(s.steps[3].kind, Kind::Shot) << "two steps of one frame keep the file's order";
    EXPECT_EQ(s.steps[3].file, "out/home.png");
    EXPECT_EQ(s.steps[4].kind, Kind::Quit);
    // Holds are counted at 60 frames a second, so half a second is 30 frames. The hold above
    // therefore ends at frame 60, and the shot and quit at 90 remain the end of the script.
    EXPECT_EQ(PlayScript::holdFrames(0.5), 30);
    EXPECT_EQ(s.lastFrame(), 90);
}

struct BadLine {
    const char* text;
    const char* says;
};

class PlayScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(PlayScriptErrors, NameTheLineAndWhatIsWrong) {
    const PlayScript s = parsed(std::string("1 key a\n2 shot a.png\n") + GetParam().text + "\n9 quit\n");
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.steps.empty());
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // a prefix.
    EXPECT_EQ(s.error.rfind("s.txt:3: ", 0), 0u) << s.error;
    EXPECT_NE(s.error.find(GetParam().says), std::string::npos) << s.error;
}

// The bounds are one year of 365 days: 31536000 seconds, and 60 times that, 1892160000 frames. The
// cases one past each bound must fail, as must a number too long for 64 bits and the values 1e300
// and inf, which a floating-point reader would accept.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlayScriptErrors,
    ::testing::Values(BadLine{"5 jump", "unknown step \"jump\""}, BadLine{"click 0.5 0.5", "frame number"},
                      BadLine{"-3 quit", "frame number"}, BadLine{"5", "needs a step"},
                      BadLine{"5 click 0.5", "fractions"}, BadLine{"5 click 1.5 0.2", "fractions"},
                      BadLine{"5 key hyperspace", "key name"}, BadLine{"5 hold space", "seconds"},
                      BadLine{"5 hold space 0", "seconds"}, BadLine{"5 shot picture.bmp", ".png"},
                      BadLine{"5 quit now", "more on the line"},
                      BadLine{"1892160001 quit", "frame number, 0 to 1892160000"},
                      BadLine{"99999999999999999999 quit", "frame number"}, BadLine{"5x quit", "frame number"},
                      BadLine{"5 hold space 31536001", "up to 31536000"}, BadLine{"5 hold space 1e300", "a year"},
                      BadLine{"5 hold space inf", "seconds"}, BadLine{"5 key shift", "a to z, 0 to 9, f1 to f12"}));

TEST(PlayScript, KeyNamesAreReadInAnyCase) {
    const PlayScript s = parsed("1 key ESCAPE\n2 hold Space 0.5\n3 key F3\n4 key A\n");
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(s.steps[0].key, "escape");
    EXPECT_EQ(s.steps[1].key, "space");
    EXPECT_EQ(s.steps[2].key, "f3");
    EXPECT_EQ(s.steps[3].key, "a");
}

// Frames and holds near their bounds: the end of the script is counted past 2^31 without a wrap.
TEST(PlayScript, TheLastFrameOfTheLongestStepsDoesNotWrap) {
    // The hold starts at the highest frame and lasts the longest time, so it ends at 1892160000 *
    // 2 = 3784320000, beyond the 2147483647 of a signed 32-bit integer. The key step after it ends
    // sooner, so the end is the latest of all steps and not that of the last one.
    const PlayScript s = parsed("1892160000 hold space 31536000\n1892160000 key a\n");
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(PlayScript::holdFrames(31536000), 1892160000);
    EXPECT_EQ(s.lastFrame(), std::int64_t{1892160000} * 2);
    // The limit must apply before the value becomes an integer, because converting a double that
    // is out of range is undefined.
    EXPECT_EQ(PlayScript::holdFrames(1e300), 1892160000) << "a hold past the bound is cut to it, never wrapped";
    EXPECT_EQ(parsed("").lastFrame(), 0);
}

// A wrong line goes to the terminal: its control characters are written out, and a long one is cut.
TEST(PlayScript, AWrongLineIsQuotedEscapedAndCut) {
    const PlayScript s = parsed("5 jump \x1b[2J\x07 now\n");
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error.find("\"5 jump \\x1b[2J\\x07 now\""), std::string::npos) << s.error;
    // Plain char may be signed, and a byte from 0x80 up would then compare as negative without the
    // cast.
    for (const char ch : s.error) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << s.error;

    // An escape byte takes four characters once written out, so the cut has to count written
    // characters. Counting input bytes would let a quote grow to four times kQuotedChars, past the
    // bound checked below.
    const PlayScript longLine = parsed("5 jump " + std::string(10'000'000, '\x1b') + "\n");
    ASSERT_FALSE(longLine.ok());
    EXPECT_LT(longLine.error.size(), 2 * PlayScript::kQuotedChars + 100) << "the step and the line are both cut";
    EXPECT_NE(longLine.error.find("...\""), std::string::npos);
    EXPECT_EQ(PlayScript::quoted(std::string(300, 'x')), "\"" + std::string(200, 'x') + "...\"");
}

// Only a regular file of at most 1 MiB is read; anything else is refused before a byte is read
// (a pipe with no writer would block, a device or a folder would read for ever).
TEST(PlayScript, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    testing::TempFolder dir;
    const auto pipe = dir.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto big = dir.path() / "big.txt";
    // The closing newline makes this file one byte too large.
    std::ofstream(big) << std::string(PlayScript::kMaxFileBytes, '#') << "\n";
    const auto justFits = dir.path() / "fits.txt";
    // The newline and "5 quit" are the 7 bytes left free, so the file has exactly the allowed
    // size. It also shows that a last line without a newline is read.
    std::ofstream(justFits) << std::string(PlayScript::kMaxFileBytes - 7, '#') << "\n5 quit";
    struct Case {
        std::filesystem::path file;
        const char* says;  // empty: read
    };
    const Case cases[] = {{dir.path(), "not a regular file"}, {"/dev/zero", "not a regular file"},
                          {pipe, "not a regular file"},       {big, "larger than 1 MiB"},
                          {justFits, ""},                     {dir.path() / "none.txt", "cannot read"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const PlayScript s = PlayScript::load(c.file);
        if (*c.says == 0) {
            EXPECT_TRUE(s.ok()) << s.error;
            EXPECT_EQ(s.steps.size(), 1u);
            continue;
        }
        EXPECT_FALSE(s.ok());
        EXPECT_NE(s.error.find(c.says), std::string::npos) << s.error;
        EXPECT_NE(s.error.find(c.file.string()), std::string::npos) << s.error;
    }
}

TEST(PlayScript, AWrongScriptIsAUsageErrorBeforeAnyWindowOpens) {
    testing::TempFolder dir;
    const auto file = dir.path() / "tour.txt";
    std::ofstream(file) << "10 click 0.5 0.5\n20 wave\n";
    const auto r = CommandLine::parse({"play", "--script", file.string(), "--data-dir", dir.path().string()});
    // Parsing the command line does not look into the script, so it succeeds here. The script's
    // error appears when the game is run, as exit code 2.
    ASSERT_EQ(r.exitCode, -1) << r.output;
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::run(r.options, out, err), 2);
    EXPECT_NE(err.str().find("tour.txt:2: unknown step \"wave\""), std::string::npos) << err.str();
}

TEST(PlayScript, AMissingScriptIsAUsageError) {
    const PlayScript s = PlayScript::load("/nonexistent/tour.txt");
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.error.find("/nonexistent/tour.txt"), std::string::npos);
}

} // namespace
} // namespace ta
