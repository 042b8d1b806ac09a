#include "platform/ui/TextAnchor.h"

namespace ta {

glm::vec2 textAnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const int row = index / 3, column = index % 3;  // rows from the top
    return {column * 0.5f, 1.0f - row * 0.5f};
}

} // namespace ta
