/*
 * Ties a cannon's pending-shot flags to their storage, either the shared state's statics or a
 * cannon's own struct, and scans them for a shot still waiting. A view holds only pointers, so
 * writing through it changes that storage, which must outlive the view.
 */
#include "player/SkillShotFlags.h"

#include "state/GeneralScript.h"

namespace ta {

bool SkillShotFlags::anyPending(bool firstStage3x9InFlight) const {
    for (int i = 0; i < kSkillShots; ++i) {
        const auto shot = static_cast<SkillShot>(i);
        if (shot == SkillShot::Bullet3x9 && firstStage3x9InFlight) continue;
        if ((*this)[shot]) return true;
    }
    return false;
}

SkillShotFlags SkillShotFlags::shared() {
    using GS = GeneralScript;
    SkillShotFlags f;
    f.isSkill = &GS::isSkill;
    f.bomberPlane = &GS::bomberPlane;
    // The order must follow SkillShot, because operator[] indexes by the enum value: Bullet3x9 is
    // 2, the third entry.
    f.shots = {&GS::brokenStone, &GS::parallelBullet, &GS::bullet3x9,   &GS::hightRangeBullet,
               &GS::twoChasingBullet, &GS::teleportBullet, &GS::bounceBullet, &GS::fireCracker,
               &GS::bombSmall,   &GS::pushBullet,     &GS::bloodBullet, &GS::lightBullet};
    return f;
}

SkillShotFlags OwnSkillShotFlags::view() {
    SkillShotFlags f;
    f.isSkill = &isSkill;
    f.bomberPlane = &bomberPlane;
    for (int i = 0; i < kSkillShots; ++i) f.shots[static_cast<std::size_t>(i)] = &shots[static_cast<std::size_t>(i)];
    return f;
}

} // namespace ta
