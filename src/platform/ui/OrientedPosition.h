// An element's anchored position for each orientation of the screen: a layout that reflows on a
// portrait screen (a side column moved under the main one) and back when the window turns again.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace ta {

class OrientedPosition : public Component {
public:
    // Places the element at once for the screen as it is.
    void setPositions(const glm::vec2& landscape, const glm::vec2& portrait);
    const glm::vec2& landscape() const { return landscape_; }
    const glm::vec2& portrait() const { return portrait_; }

    // The position for a screen of this size: portrait when it is taller than wide.
    glm::vec2 positionFor(int width, int height) const { return height > width ? portrait_ : landscape_; }

    void onEnable() override;
    void update() override;

private:
    void place();

    glm::vec2 landscape_{0.0f};
    glm::vec2 portrait_{0.0f};
    bool set_ = false;  // nothing to place before the positions are given
    unsigned placedVersion_ = 0;
};

} // namespace ta
