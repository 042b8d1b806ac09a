// What makes a tank body the player's: body and collider, driving, the turret that aims and
// fires, the muzzles and sounds of its bullet type, health with its bar, damage numbers and
// explosion.
#pragma once
#include "platform/Prefab.h"

namespace ta {

class GameObject;

class PlayerTankTemplate {
public:
    // Muzzles of each bullet type's fire-point group: five for the spread and the volley, three
    // for the bombs and the twin guns, four for the split shell (its first shell and three
    // split muzzles), one for the rest.
    static int muzzleCount(int type);

    // Adds the player's components to a tank body built by TankCatalog::buildBody.
    static void equip(GameObject& root, int type);

    // The number shown over the tank for each hit.
    static Prefab damageNumber();
    static Prefab explosion();
};

} // namespace ta
