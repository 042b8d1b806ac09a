// The start scene's default progress writer: it creates the progress file once and never
// overwrites progress that exists.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "platform/Engine.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"
#include "state/WriteLevelInfo.h"

namespace ta {
namespace {

using statetest::TempFolder;

// Runs the progress writer inside a real engine and checks the file it leaves on disk. A test
// starts an engine whose data folder is the fixture's temporary one, builds the scene object with
// chosen data, then reads the file back as text or as a record. The folder belongs to the fixture
// and the engines are locals of the test bodies, so an engine is gone before its folder is
// removed.
class WriteLevelInfoTest : public ::testing::Test {
protected:
    EngineConfig storage() const {
        EngineConfig config;
        config.dataFolder = folder.path();
        return config;
    }
    // The start scene as far as this component goes: its data puts the defaults in place before
    // the component wakes up.
    static WriteLevelInfo* buildStartScene(Engine& engine, const gameInfor& sceneData) {
        WriteLevelInfo* writer = nullptr;
        engine.build([&] {
            GameObject* o = engine.createObject("WriteLevelInfo");
            writer = o->addComponent<WriteLevelInfo>();
            writer->game = sceneData;
        });
        return writer;
    }
    std::string fileText() const { return folder.text(ProgressFile::kFileName); }

    TempFolder folder;
};

TEST_F(WriteLevelInfoTest, FirstStartWritesTheDefaultsAndLaterStartsLeaveProgressAlone) {
    const std::string defaultText = ProgressFile::serialise(DefaultProgress::record());
    {
        // The inner scope ends this engine, so the second one below shares only the folder with
        // it, as a later launch would.
        Engine engine(storage());
        WriteLevelInfo* writer = buildStartScene(engine, DefaultProgress::record());
        EXPECT_EQ(WriteLevelInfo::Instance(), writer);
        EXPECT_EQ(fileText(), defaultText);
    }
    gameInfor played = DefaultProgress::record();
    played.levelInfor[0].arrStar = {1, 1, 0};
    played.levelInfor[1].isLock = true;
    // No engine is alive here, so the file is reached by its folder; the other tests use current()
    // while their engine runs.
    ASSERT_TRUE(ProgressFile(folder.path()).write(played));
    const std::string playedText = fileText();
    {
        Engine engine(storage());
        buildStartScene(engine, DefaultProgress::record());
        EXPECT_EQ(fileText(), playedText);
    }
}

// The start menu's progress reset: delete the file, then ask the writer again.
TEST_F(WriteLevelInfoTest, CreateFileAfterTheFileWasDeletedRestoresTheDefaults) {
    Engine engine(storage());
    buildStartScene(engine, DefaultProgress::record());
    gameInfor played = DefaultProgress::record();
    played.tankInfor[0].level = 5;
    ASSERT_TRUE(ProgressFile::current().write(played));

    // The file has to go first: the writer leaves existing progress alone, so tank level 5 would
    // survive CreateFile.
    ASSERT_TRUE(ProgressFile::current().remove());
    WriteLevelInfo::Instance()->CreateFile();

    gameInfor read;
    ASSERT_TRUE(ProgressFile::current().read(read));
    EXPECT_EQ(read, DefaultProgress::record());
}

TEST_F(WriteLevelInfoTest, SceneDataShortOfRecordsStillGivesACompleteFile) {
    gameInfor partial;
    // One tank and no levels or skills: the given tank must stay in slot 0, and the file must
    // still hold 10 tanks, so nine are filled in.
    partial.tankInfor.push_back(tankInfor{0, 3, 500, 60, true, 0, 10});
    Engine engine(storage());
    buildStartScene(engine, partial);

    gameInfor read;
    ASSERT_TRUE(ProgressFile::current().read(read));
    EXPECT_EQ(read.tankInfor[0], partial.tankInfor[0]);
    EXPECT_EQ(read.levelInfor, DefaultProgress::record().levelInfor);
    EXPECT_EQ(read.skillInfor, DefaultProgress::record().skillInfor);
    EXPECT_EQ(read.tankInfor.size(), 10u);
}

TEST_F(WriteLevelInfoTest, InstanceIsTheLastOneMadeAndNullOnceItIsGone) {
    Engine engine(storage());
    buildStartScene(engine, DefaultProgress::record());
    WriteLevelInfo* second = buildStartScene(engine, DefaultProgress::record());
    EXPECT_EQ(WriteLevelInfo::Instance(), second);
    engine.destroy(&second->gameObject());
    // Null is expected only after a frame has run, not straight after destroy().
    engine.frame(1.0 / 60);
    // Only the second writer was destroyed, yet Instance() does not fall back to the first.
    EXPECT_EQ(WriteLevelInfo::Instance(), nullptr);
}

} // namespace
} // namespace ta
