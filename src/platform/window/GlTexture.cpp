/*
 * Creates and owns one GL texture, filled from 8-bit pixels in four channels or one. The
 * constructor is private, so textures come from create or from white, which goes through it. Both
 * creation and destruction need the GL context to be current.
 */
#include "platform/window/GlTexture.h"

#include <GL/glcorearb.h>

namespace ta {

std::unique_ptr<GlTexture> GlTexture::create(int width, int height, Format format, const std::uint8_t* pixels,
                                             bool mipmaps) {
    if (width <= 0 || height <= 0 || !pixels) return nullptr;
    std::unique_ptr<GlTexture> t(new GlTexture());
    t->width_ = width;
    t->height_ = height;
    glGenTextures(1, &t->texture_);
    glBindTexture(GL_TEXTURE_2D, t->texture_);
    // GL assumes rows padded to 4 bytes by default; a coverage row 5 pixels wide would be read as
    // 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == Format::Rgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A mipmap filter on a texture without its smaller levels makes it incomplete, so the filter
    // must follow the flag.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return t;
}

std::unique_ptr<GlTexture> GlTexture::white() {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    return create(1, 1, Format::Rgba, pixel);
}

GlTexture::~GlTexture() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Leaves this unit active, so later texture calls act on it.
void GlTexture::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

} // namespace ta
