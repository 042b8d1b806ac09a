// Pictures written to disk and read back: PNG exactly, JPEG closely, bad requests refused.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "platform/window/Screenshot.h"

namespace ta {
namespace {

// Test pictures are made in memory, written through Screenshot, read back and compared. The
// fixture gives each test its own folder path and clears it before and after. The gradient puts x
// in red and y in green, so swapped axes, flipped rows or a wrong stride show up as wrong colours.
// Both sides must be at least 2 pixels, as each ramp divides by the size less one.
PixelImage gradient(int w, int h) {
    PixelImage img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
            p[2] = 128;
            p[3] = 255;
        }
    return img;
}

class ScreenshotFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps parallel runs apart. The folder is cleared but not
        // created, so write() has to make it.
        dir_ = std::filesystem::temp_directory_path() /
               ("ta-shot-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(ScreenshotFiles, PngRoundTripsExactlyAndMakesItsFolder) {
    const PixelImage img = gradient(37, 21);  // odd width: rows are not padded
    const auto file = dir_ / "nested" / "shot.png";
    ASSERT_TRUE(Screenshot::write(file, img));
    const PixelImage back = Screenshot::read(file);
    EXPECT_EQ(back.width, img.width);
    EXPECT_EQ(back.height, img.height);
    EXPECT_EQ(back.rgba, img.rgba);
    // No temporary file may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(ScreenshotFiles, JpegByExtensionIsClose) {
    const PixelImage img = gradient(64, 32);
    // The upper-case ending checks that the format is chosen without regard to case.
    const auto file = dir_ / "image0.JPG";
    ASSERT_TRUE(Screenshot::write(file, img));
    const PixelImage back = Screenshot::read(file);
    ASSERT_EQ(back.width, 64);
    const auto a = img.at(40, 20), b = back.at(40, 20);
    // JPEG loses detail, hence the tolerance, and stores no alpha, hence three channels.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], 12);
}

TEST_F(ScreenshotFiles, RefusesWhatCannotBeWritten) {
    EXPECT_FALSE(Screenshot::write(dir_ / "empty.png", PixelImage{}));
    PixelImage shortData = gradient(8, 8);
    // An 8 by 8 picture needs 8 * 8 * 4 = 256 bytes; with 10, writing would run past the data.
    shortData.rgba.resize(10);
    EXPECT_FALSE(Screenshot::write(dir_ / "short.png", shortData));
    // Folders cannot be created under /proc, so this fails even for root.
    EXPECT_FALSE(Screenshot::write("/proc/no-such-place/shot.png", gradient(4, 4)));
    EXPECT_TRUE(Screenshot::read(dir_ / "missing.png").empty());
}

TEST(PixelImage, OutOfRangeReadsTransparentBlack) {
    const PixelImage img = gradient(4, 4);
    EXPECT_EQ(img.at(-1, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(img.at(0, 4), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    // The last valid pixel, where red is 3 * 255 / 3 = 255; index 4 above is already outside.
    EXPECT_EQ(img.at(3, 3)[0], 255);
}

} // namespace
} // namespace ta
