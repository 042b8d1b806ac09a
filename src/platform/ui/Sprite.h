// A picture the UI draws: a name, its native size in pixels and, when the content code generated
// one, its RGBA pixels (row by row from the bottom, 4 bytes a pixel). No pixels: a plain tinted
// rectangle of the native size.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

struct Sprite {
    std::string name;
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;  // empty, or size.x * size.y * 4 bytes
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace ta
