// The templates of the skill shots and the objects they leave: each shell with its effect
// component (Skill6 to Skill19), a trigger collider, a body without gravity (the bouncing bomb
// falls and bounces), a trail and its burst; the teleport's start effect, the bomber plane and its
// bombs, the blood shot's marks and the light beam with its charge. Each reads at a glance from
// the arena camera by its colour and shape. Sizes are in world units; the blood marks, placed on
// tanks at local scale 1, are built for the tank root's scale.
#pragma once
#include "ai/CompetitorSkillKit.h"
#include "platform/Prefab.h"

namespace ta {

class TankShooting;

class SkillShotTemplates {
public:
    static Prefab brokenTerrainBullet();
    static Prefab parallelBullet();
    static Prefab bullet3x9();
    static Prefab highRangeBullet();
    static Prefab bombChasing();
    static Prefab teleBullet();
    static Prefab effStartTele();
    static Prefab bounceBomb();
    static Prefab plane();
    static Prefab planeBomb();
    static Prefab fireCracker();
    static Prefab bombSmall();
    static Prefab pushBullet();
    static Prefab bloodBullet();
    static Prefab bloodPlus();
    static Prefab bloodMinus();
    static Prefab lightBullet();
    static Prefab fxSkLightBullet();

    // Gives the cannon every skill shot template, the quick reload's effect included.
    static void equip(TankShooting& cannon);
    // A competitor's own kit: the same skill shots and the lasting skills' objects.
    static CompetitorSkillKit competitorKit();
};

} // namespace ta
