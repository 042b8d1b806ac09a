/*
 * Draws health from the values passed in and keeps no state of its own; a missing slider, fill or
 * number template just skips that part.
 */
#include "combat/HealthDisplay.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/effects/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace ta {

glm::vec4 HealthDisplay::fillColor(int current, int starting, const glm::vec4& zero, const glm::vec4& full) {
    // Also keeps the division below from dividing by zero.
    if (starting <= 0) return zero;
    // Integer division: 99 of 100 gives 0 and 100 of 100 gives 1. The clamp covers health outside
    // the range, such as 250 of 100 (2) or -150 of 100 (-1).
    const float t = static_cast<float>(std::clamp(current / starting, 0, 1));
    return glm::mix(zero, full, t);
}

void HealthDisplay::showBar(Slider* slider, Image* fill, int current, int starting, const glm::vec4& zero,
                            const glm::vec4& full) {
    if (slider) slider->setValue(static_cast<float>(current));
    if (fill) fill->setColor(fillColor(current, starting, zero, full));
}

void HealthDisplay::showDamageNumber(Component& tank, const Prefab& number, int amount) {
    if (!number) return;
    GameObject* shown =
        tank.engine().instantiate(number, tank.transform().position(), glm::quat(1, 0, 0, 0), &tank.transform());
    if (TextMesh* text = shown->getComponentInChildren<TextMesh>(true)) text->setText("-" + std::to_string(amount));
}

} // namespace ta
