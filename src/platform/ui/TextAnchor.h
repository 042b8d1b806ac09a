// Where text sits in its box: nine places, named row then column.
#pragma once
#include <glm/glm.hpp>

namespace ta {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of the box: x 0 left to 1 right, y 0 bottom to 1 top.
glm::vec2 textAnchorFraction(TextAnchor anchor);

} // namespace ta
