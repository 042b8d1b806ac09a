// The screenshot key: numbered JPEG files that go on after the highest one saved, never
// overwritten, and nothing in a run that draws nothing.
#include <gtest/gtest.h>

#include "platform/window/Screenshot.h"
#include "services/ScreenshotTheGame.h"
#include "services/ServiceFixture.h"

namespace ta::testing {
namespace {

// Drives the screenshot key through whole engine frames and checks which files appear under the
// fixture's data folder. A test adds the component, lets a frame pass, presses b and looks at the
// disk after the fixture has served the frame's captures. Numbering is checked twice: through the
// key, across two engines on one folder, and by calling nextNumberIn on prepared folders.
class ScreenshotTheGameTest : public ServiceFixture {
protected:
    void makeShooter() {
        engine->createObject("Screenshots")->addComponent<ScreenshotTheGame>();
        frame();
    }
    void pressB() {
        // Press and release each get a frame of their own, so the next call is a new press and not
        // a key still held.
        engine->input().pressKey("b");
        frame();
        engine->input().releaseKey("b");
        frame();
    }
    std::filesystem::path shots() const { return folder.path() / "screenshots"; }
};

TEST_F(ScreenshotTheGameTest, ThreePressesSaveThreeJpegsAndTheNextRunGoesOn) {
    makeShooter();
    for (int i = 0; i < 3; ++i) pressB();
    for (int i = 0; i < 3; ++i) {
        const std::filesystem::path file = shots() / ("image" + std::to_string(i) + ".jpg");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const std::string bytes = AtomicFile::read(file).value_or("");
        // A file that cannot be read gives an empty string and stops here, before the bytes are
        // indexed.
        ASSERT_GE(bytes.size(), 3u);
        // Plain char may be signed, and 0xFF would then compare as -1, hence the cast.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF) << "a JPEG starts with its marker";
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
        EXPECT_EQ(Screenshot::read(file).width, kFrameWidth);
    }
    EXPECT_FALSE(std::filesystem::exists(shots() / "image3.jpg"));

    // The new engine has no objects, so the component is added again. With images 0 to 2 on disk,
    // its first picture must be number 3.
    makeEngine(folder.path() / "cache");
    makeShooter();
    pressB();
    EXPECT_TRUE(std::filesystem::exists(shots() / "image3.jpg"));
}

TEST_F(ScreenshotTheGameTest, NextNumberAfterTheHighestSaved) {
    struct Case {
        std::vector<std::string> files;
        int next;
    };
    // The answer is the highest number plus one, not the file count: 7 and 2 give 8. In the last
    // row no name fits the pattern, so numbering starts at 0.
    const Case cases[] = {
        {{}, 0},
        {{"image0.jpg", "image1.jpg"}, 2},
        {{"image7.jpg", "image2.jpg"}, 8},
        {{"image.jpg", "imageX.jpg", "image3.png", "picture9.jpg", "image-4.jpg"}, 0},
    };
    for (const Case& c : cases) {
        statetest::TempFolder dir;
        for (const std::string& f : c.files) ASSERT_TRUE(AtomicFile::write(dir.path() / f, "x"));
        EXPECT_EQ(ScreenshotTheGame::nextNumberIn(dir.path()), c.next) << ::testing::PrintToString(c.files);
    }
}

TEST_F(ScreenshotTheGameTest, ALinkInTheWayIsSkippedNotFollowed) {
    // No picture has made the folder yet, and the link needs it to exist.
    std::filesystem::create_directories(shots());
    const std::filesystem::path target = folder.path() / "precious.txt";
    ASSERT_TRUE(AtomicFile::write(target, "keep me"));
    makeShooter();
    std::filesystem::create_symlink(target, shots() / "image0.jpg");
    pressB();
    EXPECT_EQ(AtomicFile::read(target).value_or(""), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(shots() / "image0.jpg"));
    EXPECT_TRUE(std::filesystem::exists(shots() / "image1.jpg"));
}

class ScreenshotWithoutRendererTest : public ServiceFixture {
protected:
    // With false, makeEngine attaches no frame reader to ScreenCapture.
    ScreenshotWithoutRendererTest() : ServiceFixture(false) {}
};

TEST_F(ScreenshotWithoutRendererTest, TheKeyDoesNothingAndSaysSo) {
    auto* shooter = engine->createObject("Screenshots")->addComponent<ScreenshotTheGame>();
    frame();
    engine->input().pressKey("b");
    frame(2);
    EXPECT_EQ(shooter->count, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "screenshots" / "image0.jpg"));
    EXPECT_TRUE(logged("image0.jpg not taken"));
}

} // namespace
} // namespace ta::testing
