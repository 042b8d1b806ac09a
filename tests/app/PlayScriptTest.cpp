// The script of `play --script FILE`: its five steps, and a wrong line as a usage error that names
// its line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/PlayScript.h"

namespace ta {
namespace {

using Kind = PlayScript::Step::Kind;

// Parses the text from memory under the name "s.txt", which is the name that the error tests look
// for at the start of a message.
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
    // Stops here on a failed parse: a script with an error has no steps, and the lines below index
    // into them.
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
    EXPECT_EQ(s.steps[3].kind, Kind::Shot) << "two steps of one frame keep the file's order";
    EXPECT_EQ(s.steps[3].file, "out/home.png");
    EXPECT_EQ(s.steps[4].kind, Kind::Quit);
    // A hold is given in seconds and played in frames, 60 to the second: 0.5 s makes 30.
    EXPECT_EQ(PlayScript::holdFrames(0.5), 30);
    EXPECT_EQ(s.lastFrame(), 90);
}

struct BadLine {
    const char* text;
    const char* says;
};

class PlayScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(PlayScriptErrors, NameTheLineAndWhatIsWrong) {
    // The bad line is always the third, behind two good ones. That fixes the expected "s.txt:3: "
    // and shows that one wrong line also drops the good steps read before it.
    const PlayScript s = parsed(std::string("1 key a\n2 shot a.png\n") + GetParam().text + "\n9 quit\n");
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.steps.empty());
    // rfind from position 0 can only match at the very start, so this is a prefix check.
    EXPECT_EQ(s.error.rfind("s.txt:3: ", 0), 0u) << s.error;
    EXPECT_NE(s.error.find(GetParam().says), std::string::npos) << s.error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlayScriptErrors,
    ::testing::Values(BadLine{"5 jump", "unknown step \"jump\""}, BadLine{"click 0.5 0.5", "frame number"},
                      BadLine{"-3 quit", "frame number"}, BadLine{"5", "needs a step"},
                      BadLine{"5 click 0.5", "fractions"}, BadLine{"5 click 1.5 0.2", "fractions"},
                      BadLine{"5 key hyperspace", "key name"}, BadLine{"5 hold space", "seconds"},
                      BadLine{"5 hold space 0", "seconds"}, BadLine{"5 shot picture.bmp", ".png"},
                      BadLine{"5 quit now", "more on the line"}));

TEST(PlayScript, AWrongScriptIsAUsageErrorBeforeAnyWindowOpens) {
    testing::TempFolder dir;
    const auto file = dir.path() / "tour.txt";
    // The unnamed stream closes at the end of the statement, so the whole script is on disk before
    // it is read.
    std::ofstream(file) << "10 click 0.5 0.5\n20 wave\n";
    const auto r = CommandLine::parse({"play", "--script", file.string(), "--data-dir", dir.path().string()});
    // -1 means that the command line itself is fine and the run may go on. The script's content is
    // only judged inside the run, which then returns 2.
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
