/*
 * Moves pictures between the GL framebuffer, memory and image files, as tightly packed RGBA rows
 * with the top row first. capture() produces such a picture and write() encodes it in memory
 * before any file is touched. read() loads the bytes of a file and leaves the decoding to
 * decode(). Failures come back as an empty picture or false.
 */
#include "platform/window/Screenshot.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include <GL/glcorearb.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace ta {

namespace {
constexpr int kChannels = 4;

// The encoder may deliver its output in several pieces, so each is added behind the last.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool wantsJpeg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".jpg" || ext == ".jpeg";
}
} // namespace

PixelImage Screenshot::capture(int width, int height) {
    PixelImage image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    const size_t row = static_cast<size_t>(width) * kChannels;
    std::vector<std::uint8_t> raw(row * static_cast<size_t>(height));
    // Rows must arrive without padding to match the buffer's size. With an alignment of 8 left by
    // other code, a row of 3 pixels would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL's row 0 is the bottom of the screen.
    image.rgba.resize(raw.size());
    // Copies the rows in reverse: at height 3, row 0 of the picture comes from GL's row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.data() + row * static_cast<size_t>(height - 1 - y), row, image.rgba.data() + row * static_cast<size_t>(y));
    return image;
}

bool Screenshot::write(const std::filesystem::path& file, const PixelImage& image) {
    // The encoders take the dimensions on faith and would read past the end of a shorter buffer.
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * kChannels) {
        Log::warn("screenshot", "nothing to write to {}", file.string());
        return false;
    }
    std::string bytes;
    const int ok = wantsJpeg(file)
                       ? stbi_write_jpg_to_func(appendBytes, &bytes, image.width, image.height, kChannels,
                                                image.rgba.data(), kJpegQuality)
                       : stbi_write_png_to_func(appendBytes, &bytes, image.width, image.height, kChannels,
                                                image.rgba.data(), image.width * kChannels);
    if (!ok || bytes.empty()) {
        Log::warn("screenshot", "cannot encode the picture for {}", file.string());
        return false;
    }
    std::error_code ec;
    // The error code keeps create_directories from throwing; the result returned is that of the
    // write alone.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return AtomicFile::write(file, bytes);
}

PixelImage Screenshot::read(const std::filesystem::path& file) {
    const auto bytes = AtomicFile::read(file);
    if (!bytes) return {};
    return decode(*bytes);
}

PixelImage Screenshot::decode(const std::string& bytes) {
    PixelImage image;
    // stb takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return image;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                          &w, &h, &channels, kChannels);
    if (!data) return image;
    image.width = w;
    image.height = h;
    // Asking for kChannels makes stb convert to four bytes per pixel; `channels` reports the
    // file's own count and must not be used for the size.
    image.rgba.assign(data, data + static_cast<size_t>(w) * h * kChannels);
    stbi_image_free(data);
    return image;
}

} // namespace ta
