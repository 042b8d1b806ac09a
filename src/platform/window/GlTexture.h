// A 2D texture on the GPU: RGBA pictures (sprites) or 8-bit coverage (the font atlas, read as
// white with the coverage in alpha).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace ta {

class GlTexture {
public:
    enum class Format { Rgba, Coverage };

    // Rows are uploaded in the order given; the first row lands at texture coordinate v = 0.
    static std::unique_ptr<GlTexture> create(int width, int height, Format format, const std::uint8_t* pixels,
                                             bool mipmaps = false);
    // A 1 x 1 white texture, for flat colours.
    static std::unique_ptr<GlTexture> white();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void bind(int unit) const;
    unsigned id() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GlTexture() = default;
    unsigned texture_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace ta
