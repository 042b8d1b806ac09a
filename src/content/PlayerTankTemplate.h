// What makes a tank body the player's: driving, turret, cannon, health and their tuning.
#pragma once

namespace ta {

class GameObject;

class PlayerTankTemplate {
public:
    // Adds the player's components to a tank body built by TankCatalog::buildBody.
    static void equip(GameObject& root, int type);
};

} // namespace ta
