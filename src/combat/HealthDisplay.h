// What both tanks show of their health: the bar over the tank with its fill colour, and the red
// damage number that rises from a hit.
#pragma once
#include <glm/glm.hpp>

namespace ta {

class Component;
class Image;
class Prefab;
class Slider;

class HealthDisplay {
public:
    HealthDisplay() = delete;

    // The bar's fill: the full colour at full health, the zero colour once any health is lost
    // (the blend factor is a whole-number ratio), and the zero colour for a record without health.
    static glm::vec4 fillColor(int current, int starting, const glm::vec4& zero, const glm::vec4& full);
    // Redraws the bar after a change of the current health.
    static void showBar(Slider* slider, Image* fill, int current, int starting, const glm::vec4& zero,
                        const glm::vec4& full);
    // "-amount" over the tank, from the tank's damage-number template.
    static void showDamageNumber(Component& tank, const Prefab& number, int amount);
};

} // namespace ta
