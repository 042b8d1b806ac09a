// The player's cannon's every-frame dispatch of the skill shots its flags ask for, around the
// cannon's own steps: first the bomber plane and every pending shot, then the follow-ups (the
// 3x9 split, the rockets' steering, the light beam's charge). Each flag is handled on its own,
// so a one-frame shot never holds up a triple or a rocket pair still running. The shots are
// looked at only while the shared `isSkill` mark is up, and the mark ends each such frame as
// whether any shot still waits. A tank out of play fires nothing:
// its pending shots and a beam still charging are dropped.
#pragma once

namespace ta {

class TankShooting;

class SkillShotDispatch {
public:
    static constexpr float kTripleEvery = 0.5f;   // seconds between the long-range shells
    static constexpr int kTripleShells = 3;
    static constexpr float kRocketsApart = 0.5f;  // seconds between the two rockets

    // Before the cannon's beam, split shell and homing shell: the plane, then the pending shots.
    static void beforeCannon(TankShooting& cannon);
    // After them: the 3x9 split, the rockets and the light beam's charge.
    static void afterCannon(TankShooting& cannon);

private:
    static bool tankInPlay(const TankShooting& cannon);
    static void dropPending(TankShooting& cannon);
    static void pendingShots(TankShooting& cannon);
    static void stepTriple(TankShooting& cannon, bool& flag);
    static void stepRockets(TankShooting& cannon, bool& flag);
};

} // namespace ta
