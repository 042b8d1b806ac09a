// An RGBA picture in memory, row 0 at the top: what a screenshot captures and a test inspects.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace ta {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
    // Out-of-range coordinates read as transparent black.
    std::array<std::uint8_t, 4> at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

} // namespace ta
