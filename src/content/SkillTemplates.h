// The objects the lasting skills place in the world: the one-hit and the timed shield, the speed
// boost's dust trails and trail, the quick-reload effect, the enlarge skill's two effects, and the
// bullet rain's shell and ground marker. Meshes are sized for the tank root scale of 6 they are
// placed on (a shield at local scale 0.6 is 3.6 units across); particles are in world units.
#pragma once
#include "platform/Prefab.h"

namespace ta {

struct CompetitorSkillKit;
class Engine;
class PlayerSkills;

class SkillTemplates {
public:
    static Prefab shield();
    static Prefab timedShield();
    static Prefab dustTrail();
    static Prefab speedTrail();
    static Prefab quickReload();
    static Prefab zoomIn();
    static Prefab zoomOut();
    static Prefab rainShell();
    static Prefab rainMarker();

    // Gives the skill slots their templates and icons.
    static void equip(PlayerSkills& skills);
    // Gives a competitor's kit the lasting skills' templates.
    static void equipLasting(CompetitorSkillKit& kit);
};

} // namespace ta
