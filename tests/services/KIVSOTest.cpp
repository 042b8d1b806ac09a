// Sharing and rating: the saved frame, the share sheet opened only after the file was written,
// and the store link.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/window/Screenshot.h"
#include "services/KIVSO.h"
#include "services/ServiceFixture.h"
#include "services/ServiceSettings.h"

namespace ta::testing {
namespace {

// Tests sharing and rating through a fake share sheet and a fake link opener that record what they
// receive. Share saves the drawn frame in the cache folder and opens the sheet once the file is
// written, so the tests run frames before they look at the result. The other cases block the file,
// the sheet or the drawing and check what is left behind. Rating opens the store link at once,
// without a frame.
class KIVSOTest : public ServiceFixture {
protected:
    KIVSO& makeShare() {
        KIVSO* so = engine->createObject("Share")->addComponent<KIVSO>();
        frame();
        return *so;
    }
};

TEST_F(KIVSOTest, ShareTwiceWritesTheFileTwiceAndOpensTheSheetTwice) {
    prefs->setString(ServiceSettings::kStoreUrlKey, "https://store.test/tank");
    KIVSO& so = makeShare();
    const std::filesystem::path file = folder.path() / "cache" / "shared img.png";
    for (int i = 1; i <= 2; ++i) {
        // Removing the file makes each pass prove its own write; otherwise the second could find
        // the picture of the first. Removing a file that does not exist is no error, so the first
        // pass works too.
        std::filesystem::remove(file);
        so.Share();
        frame();
        ASSERT_EQ(sheet->shared.size(), static_cast<size_t>(i));
        EXPECT_TRUE(sheet->shared.back().fileExisted) << "the sheet opens only once the file is there";
        EXPECT_EQ(sheet->shared.back().file, file);
        EXPECT_EQ(sheet->shared.back().subject, "I'm playing this awesome game!");
        EXPECT_EQ(sheet->shared.back().text, "https://store.test/tank");
    }
    // Reading the file back checks the stored pixels and not only that a file exists.
    const PixelImage saved = Screenshot::read(file);
    ASSERT_EQ(saved.width, kFrameWidth);
    EXPECT_EQ(saved.at(3, 3)[0], 200);
    EXPECT_EQ(saved.at(3, 3)[3], 255) << "a share is an opaque picture";
}

TEST_F(KIVSOTest, AnUnwritableCacheFolderOpensNothingAndLogs) {
    const std::filesystem::path blocker = folder.path() / "not-a-folder";
    // An ordinary file stands where a folder is needed, so the cache folder below it cannot be
    // created, whatever rights the test runs with.
    ASSERT_TRUE(AtomicFile::write(blocker, "a file where the cache folder's parent should be"));
    makeEngine(blocker / "cache");
    KIVSO& so = makeShare();
    so.Share();
    frame(2);
    EXPECT_TRUE(sheet->shared.empty());
    EXPECT_TRUE(log.hasWarning("nothing is shared"));
}

TEST_F(KIVSOTest, WithNoShareSheetANoteNamesTheSavedFile) {
    sheet->sheetOpens = false;
    KIVSO& so = makeShare();
    GameObject* noteObject = engine->createObject("Note");
    so.note = noteObject->addComponent<Text>();
    // The note starts hidden, so finding it active later shows that Share switched it on.
    noteObject->setActive(false);
    so.Share();
    frame();
    ASSERT_TRUE(noteObject->activeSelf());
    EXPECT_NE(so.note->text().find("shared img.png"), std::string::npos);
    // Counts 60 frames for each second of the note's time and adds two, so the check falls just
    // after the end and not on it.
    frame(static_cast<int>(KIVSO::kNoteSeconds * 60) + 2);
    EXPECT_FALSE(noteObject->activeSelf());
}

// As every file the game writes: a link in place of the picture is never followed nor replaced,
// and nothing is shared.
TEST_F(KIVSOTest, ALinkInPlaceOfTheSharedFileIsNeitherFollowedNorShared) {
    const std::filesystem::path target = folder.path() / "precious.txt";
    ASSERT_TRUE(AtomicFile::write(target, "keep me"));
    // create_symlink does not create parent folders, so the cache folder must exist first.
    std::filesystem::create_directories(folder.path() / "cache");
    const std::filesystem::path file = folder.path() / "cache" / "shared img.png";
    std::filesystem::create_symlink(target, file);
    KIVSO& so = makeShare();
    so.Share();
    frame();
    // Two things must hold: the text behind the link is unchanged, and the link itself has not
    // been replaced by a picture.
    EXPECT_EQ(AtomicFile::read(target).value_or(""), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "left as it was";
    EXPECT_TRUE(sheet->shared.empty());
}

TEST_F(KIVSOTest, RateOpensTheStoreLink) {
    KIVSO& so = makeShare();
    so.Rate();
    // This test stores no store address, so the default one is expected, opened exactly once.
    EXPECT_EQ(links->opened, std::vector<std::string>{ServiceSettings::kDefaultStoreUrl});
}

class KIVSOWithoutRendererTest : public ServiceFixture {
protected:
    // Passes false to the shared fixture so that the engine runs without drawing, which leaves
    // Share no frame to save.
    KIVSOWithoutRendererTest() : ServiceFixture(false) {}
};

TEST_F(KIVSOWithoutRendererTest, ShareDoesNothingAndSaysSo) {
    KIVSO* so = engine->createObject("Share")->addComponent<KIVSO>();
    frame();
    so->Share();
    frame(2);
    EXPECT_TRUE(sheet->shared.empty());
    // Besides the closed sheet, no file may be left in the cache folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "cache" / "shared img.png"));
    EXPECT_TRUE(logged("nothing is drawn in this run"));
}

} // namespace
} // namespace ta::testing
