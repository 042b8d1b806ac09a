// A small painter for the game's generated pictures (skill icons, tank pictures, marks): shapes in
// a unit square (x right, y up), edges smoothed over one pixel, painted over what is there.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace ta {

class IconCanvas {
public:
    explicit IconCanvas(int size);

    int size() const { return size_; }

    void disc(glm::vec2 centre, float radius, const glm::vec4& color);
    void ring(glm::vec2 centre, float radius, float width, const glm::vec4& color);
    // A ring from `fromDegrees` to `toDegrees`, counter-clockwise from +x.
    void arc(glm::vec2 centre, float radius, float width, float fromDegrees, float toDegrees, const glm::vec4& color);
    void box(glm::vec2 min, glm::vec2 max, float cornerRadius, const glm::vec4& color);
    // A line with round ends.
    void line(glm::vec2 from, glm::vec2 to, float width, const glm::vec4& color);
    void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color);
    // A rounded square over the whole picture, lighter at the top, with a darker edge.
    void badge(const glm::vec4& color);

    // RGBA bytes, rows from the bottom, as sprites take them.
    std::vector<std::uint8_t> pixels() const;

private:
    // Paints `color` wherever `distance` (signed, in unit lengths; negative inside) says, within
    // the bounds of the shape.
    template <class Distance>
    void paint(const glm::vec4& color, glm::vec2 boundsMin, glm::vec2 boundsMax, Distance distance);

    int size_;
    std::vector<glm::vec4> rgba_;
};

} // namespace ta
