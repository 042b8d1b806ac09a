// Captures what was drawn into a picture and writes pictures as PNG (or JPEG) files.
#pragma once
#include <filesystem>
#include <string>

#include "platform/window/PixelImage.h"

namespace ta {

class Screenshot {
public:
    static constexpr int kJpegQuality = 90;

    // Reads the current GL read framebuffer (the back buffer before the swap), flipped so
    // that row 0 is the top of the screen. Needs a current GL context.
    static PixelImage capture(int width, int height);
    // Picks the format from the extension: ".jpg" or ".jpeg" write JPEG, anything else PNG.
    // False, with a warning in the log, when the picture is empty or the file cannot be
    // written. Writes atomically: a half-written picture never replaces an older one.
    static bool write(const std::filesystem::path& file, const PixelImage& image);
    // Reads a PNG or JPEG back as RGBA (tests, tools); empty on failure.
    static PixelImage read(const std::filesystem::path& file);
    // Decodes PNG, JPEG, GIF or BMP bytes as RGBA; empty when they are no picture.
    static PixelImage decode(const std::string& bytes);
};

} // namespace ta
