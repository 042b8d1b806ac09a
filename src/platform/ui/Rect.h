// An axis-aligned rectangle: its minimum corner and its size (x right, y up).
#pragma once
#include <glm/glm.hpp>

namespace ta {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges included, so neighbouring cells both claim a point on their shared edge.
    bool contains(const glm::vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    Rect intersection(const Rect& other) const {
        const glm::vec2 lo = glm::max(min, other.min);
        const glm::vec2 hi = glm::min(max(), other.max());
        return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace ta
