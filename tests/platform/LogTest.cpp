// The log file: kept across runs, bounded by rotation, warnings on disk at once, and the trace
// level off (and free) unless asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <spdlog/sinks/ringbuffer_sink.h>

#include <sys/stat.h>

#include "TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace {

// Counts how often it is formatted.
struct Counted {
    // A pointer, because the formatter receives the value as const and the count has to be visible
    // to the test.
    int* formatted;
};

} // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    auto format(const Counted& c, format_context& ctx) const -> decltype(ctx.out()) {
        // The count goes up before it is printed, so the first formatting yields "1". The trace
        // test relies on this when it looks for "target 1".
        ++*c.formatted;
        return fmt::formatter<int>::format(*c.formatted, ctx);
    }
};

namespace ta {
namespace {

using testing::TempFolder;

// A file that cannot be read becomes an empty text, so the checks on its content fail with a
// message instead of throwing.
std::string logText(const TempFolder& dir, const char* name = Log::kFileName) {
    return AtomicFile::read(dir.path() / name).value_or("");
}

// The search moves on by one character, so overlapping matches count: "aa" is found twice in
// "aaa".
size_t count(const std::string& text, const std::string& words) {
    size_t n = 0;
    for (size_t p = text.find(words); p != std::string::npos; p = text.find(words, p + 1)) ++n;
    return n;
}

class LogFile : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the log file is closed before
    // its folder goes.
    ~LogFile() override { Log::closeFile(); }
    TempFolder dir;
};

TEST_F(LogFile, EachStartAppendsAndWarningsAreOnDiskAtOnce) {
    ASSERT_EQ(Log::openFile(dir.path()), "");
    Log::warn("test", "first run");
    ASSERT_EQ(Log::openFile(dir.path()), "");
    Log::error("test", "second run");
    // No flush and no wait: a warning or an error is written through.
    const std::string text = logText(dir);
    EXPECT_EQ(count(text, "first run"), 1u) << text;
    EXPECT_EQ(count(text, "second run"), 1u) << text;
    EXPECT_EQ(count(text, "starts here"), 2u) << text;
}

TEST_F(LogFile, RotatesAtItsSizeAndKeepsOnlyTheLastFew) {
    constexpr size_t kRotate = 2048;
    ASSERT_EQ(Log::openFile(dir.path(), kRotate), "");
    const std::string line(100, 'x');
    for (int i = 0; i < 200; ++i) Log::warn("test", "{} {}", i, line);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        EXPECT_LE(e.file_size(), kRotate) << e.path();
    }
    EXPECT_EQ(files, 1 + Log::kKeptFiles);
    EXPECT_NE(logText(dir).find("199 x"), std::string::npos);
    EXPECT_NE(logText(dir, "tankarena.1.log").find("x"), std::string::npos);
}

// A link in the log's place was appended through, a pipe hung the start: both are refused, by
// name, and left as they are; the current file and the rotated ones alike.
TEST_F(LogFile, LinkOrPipeInPlaceOfALogFileIsRefusedByName) {
    for (const char* name : {Log::kFileName, "tankarena.2.log"}) {
        for (const bool link : {true, false}) {
            SCOPED_TRACE(std::string(name) + (link ? " is a link" : " is a pipe"));
            TempFolder folder, elsewhere;
            const std::filesystem::path file = folder.path() / name, target = elsewhere.path() / "theirs";
            std::ofstream(target) << "theirs";
            if (link) std::filesystem::create_symlink(target, file);
            else ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
            const std::string problem = Log::openFile(folder.path());
            EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
            EXPECT_EQ(AtomicFile::read(target).value_or(""), "theirs");
            EXPECT_TRUE(link ? std::filesystem::is_symlink(file) : std::filesystem::is_fifo(file));
        }
    }
}

TEST(LogLevels, TraceIsOffByDefaultAndNotEvenFormatted) {
    auto capture = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    capture->set_pattern("%l %v");
    Log::addSink(capture);
    int formatted = 0;
    // The counter staying at 0 shows more than a missing line: the argument was never turned into
    // text.
    Log::trace("ai", "target {}", Counted{&formatted});
    EXPECT_EQ(formatted, 0);
    EXPECT_TRUE(capture->last_formatted().empty());
    Log::debug("ai", "kept {}", 1);
    EXPECT_EQ(capture->last_formatted().size(), 1u);

    Log::setLevel(Log::Level::Trace);
    Log::trace("ai", "target {}", Counted{&formatted});
    // The level belongs to the whole process, so it goes back to Debug before the checks, which
    // might end the test early.
    Log::setLevel(Log::Level::Debug);
    EXPECT_EQ(formatted, 1);
    ASSERT_EQ(capture->last_formatted().size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and ignores what follows, such as a line ending.
    EXPECT_EQ(capture->last_formatted()[1].rfind("trace [ai] target 1", 0), 0u) << capture->last_formatted()[1];
    Log::removeSink(capture);
}

} // namespace
} // namespace ta
