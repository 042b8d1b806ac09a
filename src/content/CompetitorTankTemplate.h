// What makes a tank body a competitor: body and collider, navigation agent, movement, the cannon
// with its muzzles and sounds, health with its bar, damage numbers and explosion, and a red
// pennant that tells it from the player's tank at a glance.
#pragma once

namespace ta {

class GameObject;

class CompetitorTankTemplate {
public:
    static constexpr float kAgentRadius = 1.0f;

    // Adds the competitor's components to a tank body built by TankCatalog::buildBody.
    static void equip(GameObject& root, int type);
};

} // namespace ta
