// The templates a competitor's one skill makes: its skill shots (named as the player's cannon
// names the same templates) and the objects its lasting skills place (named as the player's skill
// slots name them). The content gives each competitor's cannon its own kit when the tank is
// built, so a battle without a player's tank still has them.
#pragma once
#include "platform/Prefab.h"

namespace ta {

struct CompetitorSkillKit {
    // --- skill shots ---
    Prefab prefabBrokenTerrainBullet, prefabParallelBullet, prefab3x9Bullet, prefabHighRangeBullet;
    Prefab prefabBombChasing, prefabTeleBullet, prefabEffStartTele, prefabBounceBomb, prefabPlane;
    Prefab prefabFireCracker, prefabBombSmall, prefabPushBullet, prefabBloodBullet;
    Prefab prefabLightBullet, prefabFxSkLightBullet;
    Prefab prefabLatencies;
    // --- lasting skills ---
    Prefab prefabShield1, prefabShield2, prefabBustSpeed, prefabBustSpeedTrail, prefabZoomInTank, prefabZoomOutTank;
};

} // namespace ta
