// A picture the UI draws: a name, its native size in pixels and, when the content code generated
// one, its RGBA pixels (row by row from the bottom, 4 bytes a pixel). No pixels: a plain tinted
// rectangle of the native size.
//
// Generated pictures may come with a painter instead of pixels: it runs on the first call of
// pixels(), which only the renderer makes, so a headless battle never paints them, and the pixels
// it returns may be shared by the sprites of every engine of the run.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

class Sprite {
public:
    using Pixels = std::vector<std::uint8_t>;
    using Painter = std::function<std::shared_ptr<const Pixels>()>;

    Sprite(std::string name, glm::ivec2 size, Pixels pixels = {});
    Sprite(std::string name, glm::ivec2 size, Painter painter);

    const std::string& name() const { return name_; }
    glm::ivec2 size() const { return size_; }
    // Empty, or size.x * size.y * 4 bytes: pixels of another length are dropped with a warning.
    const Pixels& pixels() const;
    // Whether pixels() has its bytes at hand, without painting them.
    bool painted() const { return !painter_; }

private:
    std::shared_ptr<const Pixels> checked(std::shared_ptr<const Pixels> pixels) const;

    std::string name_;
    glm::ivec2 size_{0};
    mutable std::shared_ptr<const Pixels> pixels_;
    mutable Painter painter_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace ta
