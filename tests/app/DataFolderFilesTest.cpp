// The files the game writes in its data and cache folders, each replaced by a symbolic link or a
// named pipe: the start stops with exit 1 naming the file, follows no link (its target is left as
// it was), waits on no pipe and replaces neither. A data folder that is itself a link is fine.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "../platform/TempFolder.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/AtomicFile.h"

namespace ta {
namespace {

using testing::TempFolder;

constexpr const char* kTheirs = "a file that is not the game's";

struct Start {
    int code = -1;
    std::string err;
};

Start startOn(const std::filesystem::path& data) {
    const auto r = CommandLine::parse({"sim", "--scene", "TestRange", "--seconds", "0", "--data-dir", data.string()});
    std::ostringstream out, err;
    Start s;
    s.code = GameApp::run(r.options, out, err);
    s.err = err.str();
    return s;
}

std::string textOf(const std::filesystem::path& p) { return AtomicFile::read(p).value_or("<missing>"); }

TEST(DataFolderFiles, LinkOrPipeInPlaceOfAFileStopsTheStartNamingIt) {
    const char* files[] = {"StoryInfo.txt",   "preferences.json", "tankarena.log", "tankarena.1.log",
                           "tankarena.lock", "cache/navmesh/0123456789abcdef.navmesh"};
    for (const char* name : files) {
        for (const bool link : {true, false}) {
            SCOPED_TRACE(std::string(name) + (link ? " is a link" : " is a pipe"));
            TempFolder data, elsewhere;
            const std::filesystem::path file = data.path() / name;
            std::filesystem::create_directories(file.parent_path());
            const std::filesystem::path target = elsewhere.path() / "theirs";
            std::ofstream(target) << kTheirs;
            if (link) std::filesystem::create_symlink(target, file);
            else ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);

            const Start s = startOn(data.path());
            EXPECT_EQ(s.code, 1);
            EXPECT_NE(s.err.find(file.string()), std::string::npos) << s.err;
            EXPECT_TRUE(link ? std::filesystem::is_symlink(file) : std::filesystem::is_fifo(file));
            EXPECT_EQ(textOf(target), kTheirs);
        }
    }
}

// The write test wrote ".write-test" through a link and truncated the link's target; a link to
// a folder elsewhere is no data folder of its own, but a data folder reached through a link is.
TEST(DataFolderFiles, WriteTestFollowsNoLinkAndADataFolderThatIsALinkIsFine) {
    TempFolder data, elsewhere;
    const std::filesystem::path target = elsewhere.path() / "theirs";
    std::ofstream(target) << kTheirs;
    std::filesystem::create_symlink(target, data.path() / ".write-test");
    Start s = startOn(data.path());
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(textOf(target), kTheirs);

    TempFolder real, links;
    const std::filesystem::path linked = links.path() / "data";
    std::filesystem::create_directory_symlink(real.path(), linked);
    s = startOn(linked);
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(real.path() / "tankarena.log"));
    EXPECT_TRUE(std::filesystem::is_regular_file(real.path() / "tankarena.lock"));
}

// What the file functions themselves make of a link or a pipe in a file's place.
TEST(AtomicFile, LinkAndPipeAreNeitherFollowedNorWaitedOnNorReplaced) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "a pipe");
        TempFolder dir, elsewhere;
        const std::filesystem::path file = dir.path() / "StoryInfo.txt";
        const std::filesystem::path target = elsewhere.path() / "theirs";
        std::ofstream(target) << kTheirs;
        if (link) std::filesystem::create_symlink(target, file);
        else ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        const std::string kind = link ? "it is a symbolic link" : "it is a named pipe";

        EXPECT_EQ(AtomicFile::kindProblem(file), kind);
        EXPECT_EQ(AtomicFile::readProblem(file), kind);
        const AtomicFile::Contents c = AtomicFile::readAtMost(file, 1024);
        EXPECT_EQ(c.found, AtomicFile::Found::Unreadable);
        EXPECT_EQ(c.problem, kind);
        std::string problem;
        EXPECT_EQ(AtomicFile::openRegular(file, O_WRONLY | O_CREAT | O_APPEND, problem), -1);
        EXPECT_EQ(problem, kind);
        EXPECT_FALSE(AtomicFile::write(file, "progress"));
        EXPECT_TRUE(link ? std::filesystem::is_symlink(file) : std::filesystem::is_fifo(file));
        EXPECT_EQ(textOf(target), kTheirs);
    }
}

} // namespace
} // namespace ta
