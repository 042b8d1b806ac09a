// The player's skill shots: what each shot skill fires from the cannon's skill fire points, with
// which tag and speed; the multi-frame shots' timing (the long-range triple, the rocket pair, the
// 3x9 split, the light beam's charge, the plane's flight); overlapping skills; the teleport.
#include <cmath>
#include <functional>

#include "ShotStage.h"
#include "combat/SkillSoundLoop.h"
#include "content/ControlsOverlay.h"
#include "content/SkillShotTemplates.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "player/Skill11.h"
#include "player/Skill14.h"
#include "player/Skill17.h"
#include "player/Skill18.h"
#include "player/Skill19.h"
#include "player/Skill6.h"
#include "player/SkillBlastShells.h"

namespace ta::skilltest {
namespace {

using Finder = std::vector<GameObject*> (ShotStage::*)() const;

// Each test presses a skill through SwitchSkills, steps frames by hand and counts the live objects
// that carry the shot's component. A Finder is a pointer to a stage method, so a table row can
// pick its shot type at run time. The `seen` lists tell new shots from ones already counted:
// `fresh` returns what is not yet in the list and adds it, so a shot that lives for many frames
// counts once.
class SkillShotsTest : public ShotStage {
protected:
    // Frames until `find` shows an object it did not show before; -1 when none comes within `max`.
    int framesUntilFresh(Finder find, std::vector<Ref<GameObject>>& seen, int max = 300) {
        // The result is dropped on purpose: this call marks the shots already live as seen, so
        // that a leftover is not reported in frame 1.
        fresh((this->*find)(), seen);
        for (int i = 1; i <= max; ++i) {
            frames(1);
            // The count starts at 1, so 1 means the shot was there after the very next frame.
            if (!fresh((this->*find)(), seen).empty()) return i;
        }
        return -1;
    }
    // Takes the length of the velocity, so direction is not covered. The Rigidbody is used without
    // a null check, so pass an object that has one.
    static float speedOf(GameObject& shell) { return glm::length(shell.getComponent<Rigidbody>()->velocity()); }
    // Every frame's new objects of `find` over `n` frames: the frame index of each.
    std::vector<int> arrivals(Finder find, int n) {
        // The list is local, so shots live at the time of the call are left out. Call this after
        // the press and before stepping a frame, so that index 1 is the frame after the press.
        std::vector<Ref<GameObject>> seen;
        fresh((this->*find)(), seen);
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            frames(1);
            // Pushes the frame index once per new object, so two shells in one frame give two
            // equal entries and the size of the result is the number of shells.
            for (size_t k = fresh((this->*find)(), seen).size(); k > 0; --k) at.push_back(i);
        }
        return at;
    }
};

// The stage runs 60 frames to the second, which is also why the tests below write three seconds as
// 3 * 60.
constexpr int kFramesPerHalfSecond = 30;

// ---------------------------------------------------------------------------------------------
// What each shot skill fires
// ---------------------------------------------------------------------------------------------
struct ShotCase {
    // The argument for SwitchSkills. It is one less than the number in the component's name: id 5
    // is found as Skill6, id 17 as Skill18.
    int id;
    const char* what;
    Finder find;
    int shells;          // in the frame after the press
    const char* tag;     // "" for untagged
    float speed;         // launch speed; 0 when the shot has none of its own at launch
};

// One tank fires the twelve rows in turn. The counts cover the first frame alone, so the
// long-range triple and the rocket pair each stand here with one shell; their later shells are
// covered by the timing tests.
TEST_F(SkillShotsTest, EachShotSkillFiresItsShellsWithTheTagsAndSpeedsOfItsTable) {
    const ShotCase cases[] = {
        {5, "terrain breaker", &ShotStage::liveObjects<Skill6>, 1, "", 30},
        {6, "parallel pair", &ShotStage::liveObjects<Skill7>, 2, Tags::kShellPlayer, 27},
        {7, "3x9 first stage", &ShotStage::liveObjects<Skill8>, 3, Tags::kShellPlayer, 10},
        {8, "long-range shell", &ShotStage::liveObjects<Skill9>, 1, Tags::kShellPlayer, 27},
        {9, "homing rocket", &ShotStage::liveObjects<Skill10>, 1, Tags::kShellPlayer, 20},
        {10, "teleport shell", &ShotStage::liveObjects<Skill11>, 1, "", 18},
        {12, "bouncing bomb", &ShotStage::liveObjects<Skill13>, 1, Tags::kShellPlayer, 12},
        {13, "bomber plane", &ShotStage::liveObjects<Skill14>, 1, "", 0},
        {14, "fire cracker", &ShotStage::liveObjects<Skill15>, 1, Tags::kShellPlayer, 27},
        {15, "small bomb", &ShotStage::liveObjects<Skill16>, 1, Tags::kShellPlayer, 18},
        {16, "push shell", &ShotStage::liveObjects<Skill17>, 1, Tags::kShellPlayer, 27},
        {17, "blood shell", &ShotStage::liveObjects<Skill18>, 1, Tags::kShellPlayer, 18},
    };
    spawnTank();
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<GameObject>> seen;
        // Takes the baseline before the press, since a row starts with an empty list and shots of
        // the same type may still be live.
        fresh((this->*c.find)(), seen);
        skills->SwitchSkills(c.id);
        frames(1);
        const std::vector<GameObject*> made = fresh((this->*c.find)(), seen);
        ASSERT_EQ(static_cast<int>(made.size()), c.shells);
        for (GameObject* s : made) {
            // The table's "" stands for the engine's tag name "Untagged", which is what tag()
            // returns for an object without one.
            EXPECT_EQ(s->tag(), c.tag[0] ? std::string(c.tag) : std::string("Untagged"));
            if (c.speed > 0) {
                EXPECT_NEAR(speedOf(*s), c.speed, 1e-3f);
            }
        }
        // 150 frames are 2.5 seconds, well past the triple's third shell at about frame 61, so no
        // late shell falls into the next row.
        frames(150);  // lets each shot run out before the next
    }
}

TEST_F(SkillShotsTest, ShellsGoUnderTheEffectsContainerAndTheTeleportLeavesItsStartEffectBehind) {
    spawnTank();
    skills->SwitchSkills(10);
    frames(1);
    ASSERT_EQ(count<Skill11>(), 1);
    EXPECT_EQ(live<Skill11>()[0]->transform().parent(), &battle->assetsNT->transform());
    ASSERT_EQ(count<Skill11Eff>(), 1);
    // A null parent means the scene root. The effect has to stay at the muzzle, so it may not hang
    // on the shell that flies off.
    EXPECT_EQ(live<Skill11Eff>()[0]->transform().parent(), nullptr) << "at the scene root";
    EXPECT_NEAR(glm::distance(live<Skill11Eff>()[0]->transform().position(), muzzle(SkillShots::kTeleportGroup).position()),
                0, 1e-4f);
}

// The plane carries no tag; the bombs it drops count as the player's.
TEST_F(SkillShotsTest, ThePlanesBombsCarryThePlayersTag) {
    spawnTank();
    skills->SwitchSkills(13);
    std::vector<Ref<GameObject>> seen;
    int bombs = 0;
    // Two seconds must hold the whole drop. A bomb's tag is checked in the frame it first appears,
    // and the total is compared with kBombs at the end, so a missing or an extra bomb fails the
    // test.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        for (GameObject* b : fresh(liveObjects<Skill16>(), seen)) {
            ++bombs;
            EXPECT_EQ(b->tag(), Tags::kShellPlayer);
        }
    }
    EXPECT_EQ(bombs, Skill14::kBombs);
}

// ---------------------------------------------------------------------------------------------
// Timing of the shots that span several frames
// ---------------------------------------------------------------------------------------------
TEST_F(SkillShotsTest, TheLongRangeTripleFiresThreeShellsHalfASecondApart) {
    spawnTank();
    skills->SwitchSkills(8);
    // Shells are expected at about frames 1, 31 and 61. Watching for 180 frames leaves almost two
    // more seconds in which a fourth shell would show up and break the count.
    const std::vector<int> at = arrivals(&ShotStage::liveObjects<Skill9>, 3 * 60);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], 1) << "the first leaves on the frame after the press";
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(at[i] - at[i - 1], kFramesPerHalfSecond, 1) << i;
    // A finished triple must leave its state as it was: the flag and the shared mark down and
    // checkTimesHRB back at 0, ready for the next press.
    EXPECT_FALSE(GeneralScript::hightRangeBullet);
    EXPECT_FALSE(GeneralScript::isSkill);
    EXPECT_EQ(cannon().checkTimesHRB, 0);
}

TEST_F(SkillShotsTest, TheRocketsFillBothSlotsAndFlyStraightWithNoTarget) {
    spawnTank();
    skills->SwitchSkills(9);
    // Forty frames are enough for the second rocket at about frame 31, and short enough that both
    // are still in flight when their slots are read.
    const std::vector<int> at = arrivals(&ShotStage::liveObjects<Skill10>, 40);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1] - at[0], kFramesPerHalfSecond, 1);
    GameObject* first = cannon().shellTCBSkill1.get();
    GameObject* second = cannon().shellTCBSkill2.get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // No competitor was spawned, so the target stays null and the rockets have nothing to turn to.
    EXPECT_EQ(cannon().tankNearTCBSkill.get(), nullptr);
    EXPECT_FALSE(GeneralScript::twoChasingBullet);
    frames(20);
    const glm::vec3 ahead = turret().forward();
    for (GameObject* rocket : {first, second}) {
        // Makes sure both rockets are past the free flight, where turning could begin. Without
        // this, the straight course below would prove nothing. At speed 20 the second one has
        // flown close to 10 units by now.
        ASSERT_GE(glm::distance(rocket->transform().position(), tank->transform().position()), SkillShots::kRocketFreeFlight);
        const glm::vec3 v = rocket->getComponent<Rigidbody>()->velocity();
        EXPECT_NEAR(glm::length(v), cannon().speedBullet, 1e-3f);
        // A dot product of 0.9999 between unit vectors allows less than one degree of deviation.
        EXPECT_GT(glm::dot(glm::normalize(v), ahead), 0.9999f) << "straight on";
    }
}

TEST_F(SkillShotsTest, TheRocketsTurnTowardsTheNearestCompetitorOncePastThreeUnits) {
    spawnTank();
    // Seen from the origin the target lies about 63 degrees off the z axis, which leaves a large
    // angle for the rocket to close.
    GameObject* target = competitor({60, 0, 30});  // far: its bearing hardly changes as the rocket flies
    settle();
    skills->SwitchSkills(9);
    frames(1);
    EXPECT_EQ(cannon().tankNearTCBSkill.get(), &target->transform());
    // A Ref becomes empty when its object is destroyed, so the later check can tell a rocket in
    // flight from one that is gone.
    Ref<GameObject> rocket = cannon().shellTCBSkill1.get();
    ASSERT_TRUE(rocket);
    // The angle in the ground plane between the rocket's flight and the way to its target.
    auto offTarget = [&] {
        const glm::vec3 v = rocket->getComponent<Rigidbody>()->velocity();
        const glm::vec3 to = target->transform().position() - rocket->transform().position();
        // Height is left out by using x and z alone. The clamp is needed because rounding can push
        // the dot product just past 1, where acos gives NaN and the comparison below would fail.
        return std::acos(glm::clamp(glm::dot(glm::normalize(glm::vec2(v.x, v.z)), glm::normalize(glm::vec2(to.x, to.z))), -1.0f, 1.0f));
    };
    // At speed 20 a rocket covers a third of a unit per frame, so three units take about nine
    // frames at most and 30 is ample. A negative result means the distance was not reached.
    ASSERT_GE(framesUntil([&] { return glm::distance(rocket->transform().position(), tank->transform().position()) >=
                                       SkillShots::kRocketFreeFlight; }, 30), 0);
    frames(1);
    const float before = offTarget();
    frames(20);
    ASSERT_TRUE(rocket) << "still in flight";
    // The angle must shrink by more than a fifth in 20 frames, for example from 1.1 to below 0.88
    // radians.
    EXPECT_LT(offTarget(), before * 0.8f) << "it turned towards its target";
    // Turning may change the direction of flight but not its speed.
    EXPECT_NEAR(glm::length(rocket->getComponent<Rigidbody>()->velocity()), cannon().speedBullet, 1e-3f);
}

TEST_F(SkillShotsTest, The3x9ShotSplitsIntoNineFromMuzzlesThreeToEleven) {
    spawnTank();
    skills->SwitchSkills(7);
    std::vector<Ref<GameObject>> seen;
    // This also records the three first-stage shells in `seen`, so the next new Skill8 objects are
    // those of the split.
    ASSERT_EQ(framesUntilFresh(&ShotStage::liveObjects<Skill8>, seen, 5), 1);
    ASSERT_TRUE(cannon().shot3x9InFlight);
    EXPECT_TRUE(GeneralScript::bullet3x9) << "up until the split";
    EXPECT_FALSE(GeneralScript::isSkill) << "nothing else waits: the first stage is in flight";
    std::vector<GameObject*> nine;
    // Stops on the frame in which the nine appear. Their positions are compared with the muzzles
    // to a thousandth of a unit, and at speed 18 one more frame would carry them 0.3 units away.
    for (int i = 0; i < 60 && nine.empty(); ++i) {
        frames(1);
        nine = fresh(liveObjects<Skill8>(), seen);
    }
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(count<Skill8>(), 9) << "the three first-stage shells burst at the split";
    for (int m = 0; m < SkillShots::k3x9SecondStage; ++m) {
        const glm::vec3 at = muzzle(SkillShots::k3x9Group, SkillShots::k3x9FirstStage + m).position();
        int here = 0;
        // Counts the shells at this muzzle. Exactly one at each of the nine rules out two shells
        // sharing a muzzle while another stays empty.
        for (GameObject* s : nine) here += glm::distance(s->transform().position(), at) < 1e-3f;
        EXPECT_EQ(here, 1) << "muzzle " << SkillShots::k3x9FirstStage + m;
    }
    // The second stage flies at 18, where the first stage left at 10.
    for (GameObject* s : nine) EXPECT_NEAR(speedOf(*s), 18, 1e-3f);
    EXPECT_FALSE(GeneralScript::bullet3x9);
    EXPECT_FALSE(cannon().shot3x9InFlight);
}

TEST_F(SkillShotsTest, A3x9ShotThatLosesAFirstStageShellLeavesNoGhostForTheNextSkill) {
    spawnTank();
    // A wall just ahead of the middle muzzle takes the middle shell.
    GameObject* wall = engine.createObject("Wall");
    // Muzzle 1 is the middle of the first three (0 to 2). The near face of the wall is 0.85 units
    // ahead of it, which a shell at speed 10 reaches in about five frames, before the split. The
    // wall is just 0.4 wide, to stay clear of the outer two shells.
    wall->transform().setPosition(muzzle(SkillShots::k3x9Group, 1).position() + glm::vec3(0, 0, 1.0f));
    wall->addComponent<BoxCollider>()->setSize({0.4f, 3, 0.3f});
    skills->SwitchSkills(7);
    frames(60);
    EXPECT_FALSE(GeneralScript::bullet3x9) << "a lost first stage lowers its flag";
    EXPECT_FALSE(cannon().shot3x9InFlight);
    std::vector<Ref<GameObject>> seen;
    // Takes a new baseline, so Skill8 shells that may still be live are not mistaken for a new
    // shot.
    fresh(liveObjects<Skill8>(), seen);
    // A raised shot flag waits for the shared skill mark. Had bullet3x9 stayed up, the mark of
    // this next skill would set off a second 3x9 shot along with the parallel pair.
    skills->SwitchSkills(6);
    frames(30);
    EXPECT_TRUE(fresh(liveObjects<Skill8>(), seen).empty()) << "no 3x9 comes along with the next skill";
}

struct OverlapCase {
    const char* what;
    int first, second;
    // Frames already run when the second skill is pressed; its first shell shows one frame later.
    int framesBetween;
    Finder firstShells, secondShells;
    // Totals over the whole run, not shells per frame.
    int firstCount, secondCount;
};

// A one-frame shot pressed while a triple, a rocket pair or a 3x9 shot is running leaves it to
// finish.
TEST_F(SkillShotsTest, TwoOverlappingSkillsBothFinish) {
    // The 3x9 row expects 12 shells: three of the first stage plus nine after the split. In the
    // last row the rockets leave at about frames 21 and 51, between the triple's shells at 1, 31
    // and 61, so the two sequences really interleave.
    const OverlapCase cases[] = {
        {"triple, then a parallel pair", 8, 6, 10, &ShotStage::liveObjects<Skill9>, &ShotStage::liveObjects<Skill7>, 3, 2},
        {"rockets, then a fire cracker", 9, 14, 5, &ShotStage::liveObjects<Skill10>, &ShotStage::liveObjects<Skill15>, 2, 1},
        {"3x9, then a triple", 7, 8, 3, &ShotStage::liveObjects<Skill8>, &ShotStage::liveObjects<Skill9>, 12, 3},
        {"triple, then rockets", 8, 9, 20, &ShotStage::liveObjects<Skill9>, &ShotStage::liveObjects<Skill10>, 3, 2},
    };
    spawnTank();
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<GameObject>> seenFirst, seenSecond;
        fresh((this->*c.firstShells)(), seenFirst);
        fresh((this->*c.secondShells)(), seenSecond);
        int firstCount = 0, secondCount = 0;
        skills->SwitchSkills(c.first);
        for (int i = 0; i < 3 * 60; ++i) {
            // The press comes before the step, so with 10 frames between, the second skill is
            // pressed after frame 10 and fires in frame 11.
            if (i == c.framesBetween) skills->SwitchSkills(c.second);
            frames(1);
            firstCount += static_cast<int>(fresh((this->*c.firstShells)(), seenFirst).size());
            secondCount += static_cast<int>(fresh((this->*c.secondShells)(), seenSecond).size());
        }
        EXPECT_EQ(firstCount, c.firstCount);
        EXPECT_EQ(secondCount, c.secondCount);
        // Both skills share this one mark, and it has to be down once both have finished.
        EXPECT_FALSE(GeneralScript::isSkill);
        frames(120);
    }
}

// A shot's flag raised without the shared skill mark waits for the mark; the plane needs none.
struct UnmarkedCase {
    const char* what;
    // Points at the static flag itself, so the test can raise it without going through
    // SwitchSkills.
    bool* flag;
    Finder find;
};

TEST_F(SkillShotsTest, AShotWaitsForTheSkillMarkBeforeItLeaves) {
    const UnmarkedCase cases[] = {
        {"terrain breaker", &GeneralScript::brokenStone, &ShotStage::liveObjects<Skill6>},
        {"fire cracker", &GeneralScript::fireCracker, &ShotStage::liveObjects<Skill15>},
        {"long-range shell", &GeneralScript::hightRangeBullet, &ShotStage::liveObjects<Skill9>},
        {"3x9 first stage", &GeneralScript::bullet3x9, &ShotStage::liveObjects<Skill8>},
    };
    spawnTank();
    for (const UnmarkedCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<GameObject>> seen;
        fresh((this->*c.find)(), seen);
        // The mark is cleared before the flag goes up; the other way round would not set up the
        // waiting state cleanly.
        GeneralScript::isSkill = false;
        *c.flag = true;
        frames(3);
        EXPECT_TRUE(fresh((this->*c.find)(), seen).empty());
        // Waiting must not use up the flag: it is still raised after three frames, so raising the
        // mark alone is enough to let the shot leave.
        EXPECT_TRUE(*c.flag) << "still waiting";
        EXPECT_FALSE(GeneralScript::isSkill);
        GeneralScript::isSkill = true;
        frames(1);
        EXPECT_FALSE(fresh((this->*c.find)(), seen).empty());
        frames(150);
    }
    // The mark is put down again, so the plane is shown to start from its own flag alone.
    GeneralScript::isSkill = false;
    GeneralScript::bomberPlane = true;
    frames(1);
    EXPECT_EQ(count<Skill14>(), 1);
}

TEST_F(SkillShotsTest, TheLightBeamLeavesTwoSecondsAfterItsChargeAndRidesOnTheTurret) {
    spawnTank();
    skills->SwitchSkills(18);
    frames(1);
    Transform* charge = turret().find(Tags::kLightBulletCopy);
    ASSERT_NE(charge, nullptr) << "the charge sits on the turret";
    EXPECT_EQ(charge->gameObject().tag(), Tags::kShellPlayer);
    EXPECT_FALSE(GeneralScript::lightBullet);
    // Counting starts one frame after the press, when the charge is already on the turret. The 120
    // frames are therefore measured from the charge, with one frame of slack.
    const int took = framesUntil([&] { return count<Skill19>() > 0; }, 200);
    EXPECT_NEAR(took, 2 * 60, 1);
    Skill19* beam = live<Skill19>().at(0);
    EXPECT_EQ(beam->transform().parent(), &turret());
    EXPECT_EQ(beam->gameObject().tag(), Tags::kShellPlayer);
    EXPECT_EQ(beam->tankShotting.get(), &turret());
    // The beam takes the muzzle's position as its `point`.
    EXPECT_NEAR(glm::distance(beam->point, muzzle(SkillShots::kLightGroup).position()), 0, 1e-4f);
    // Gone 0.4 s later, with the charge.
    const int lasted = framesUntil([&] { return count<Skill19>() == 0; }, 60);
    // 0.4 seconds are 24 frames.
    EXPECT_NEAR(lasted, 0.4 * 60, 1);
    EXPECT_EQ(turret().find(Tags::kLightBulletCopy), nullptr);
}

TEST_F(SkillShotsTest, ThePlaneStartsBesideAndBehindItsGroupAndFliesAtFifteen) {
    spawnTank();
    skills->SwitchSkills(13);
    frames(1);
    EXPECT_FALSE(GeneralScript::bomberPlane);
    ASSERT_EQ(count<Skill14>(), 1);
    Transform& plane = live<Skill14>()[0]->transform();
    EXPECT_EQ(plane.parent(), &battle->assetsNT->transform());
    Transform& group = cannon().skillShootTransform[SkillShots::kPlaneGroup]->transform();
    // The inverse rotation turns the world offset into the group's own axes, so the expected
    // numbers hold whichever way the turret faces. There x is to the side, y up, and the negative
    // z behind.
    const glm::vec3 offset = glm::inverse(group.rotation()) * (muzzle(SkillShots::kPlaneGroup).position() - group.position());
    EXPECT_NEAR(offset.x, 2.41f, 1e-3f);
    EXPECT_NEAR(offset.y, 1.4f, 1e-3f);
    EXPECT_NEAR(offset.z, -1.64f, 1e-3f);
    // It left the muzzle this frame and flew one frame on.
    EXPECT_NEAR(glm::distance(plane.position(), muzzle(SkillShots::kPlaneGroup).position()), 15.0f / 60, 1e-3f);
    const glm::vec3 before = plane.position();
    frames(60);
    // 60 frames are one second, so the distance flown equals the speed.
    EXPECT_NEAR(glm::distance(plane.position(), before), 15.0f, 0.01f);
    // The dot product is the part of the flight that lies along the aim: 14.9 of 15 units leaves
    // less than 7 degrees of deviation.
    EXPECT_GT(glm::dot(plane.position() - before, turret().forward()), 14.9f) << "along the turret's aim";
}

// The turret outlives its tank's death and the round messages: what was still to come of a
// skill is dropped, not fired from there nor by the next round's tank.
TEST_F(SkillShotsTest, ATankOutOfPlayDropsWhatItsSkillsStillHadToFire) {
    spawnTank();
    struct DropCase {
        const char* what;
        int id;
        int framesBefore;  // into the skill when the tank leaves play
        Finder find;
        // What must already have left when the tank goes. After five frames the triple has fired
        // its shell of frame 1, with those of about 31 and 61 still to come; the beam at frame 30
        // is a quarter into its 120-frame charge; with 0 frames the skill is pressed but has had
        // no frame to fire in.
        int firedBefore;
    };
    const DropCase cases[] = {
        {"triple after its first shell", 8, 5, &ShotStage::liveObjects<Skill9>, 1},
        {"rockets after the first", 9, 5, &ShotStage::liveObjects<Skill10>, 1},
        {"beam while charging", 18, 30, &ShotStage::liveObjects<Skill19>, 0},
        {"any shot before it left", 14, 0, &ShotStage::liveObjects<Skill15>, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<GameObject>> seen;
        fresh((this->*c.find)(), seen);
        skills->SwitchSkills(c.id);
        frames(c.framesBefore);
        EXPECT_EQ(static_cast<int>(fresh((this->*c.find)(), seen).size()), c.firedBefore);
        // The tank is switched off, not destroyed, so the same object can come back below as it
        // would for a new round.
        tank->setActive(false);
        // Three seconds outlast the longest delay in the table, the beam's two, so a shot that was
        // still pending would have shown itself.
        frames(3 * 60);
        EXPECT_TRUE(fresh((this->*c.find)(), seen).empty());
        EXPECT_FALSE(GeneralScript::isSkill);
        EXPECT_EQ(turret().find(Tags::kLightBulletCopy), nullptr) << "no charge is left on the turret";
        tank->setActive(true);
        // The same wait again with the tank back in play, in case a shot had been held back and
        // not dropped.
        frames(3 * 60);
        EXPECT_TRUE(fresh((this->*c.find)(), seen).empty()) << "nothing follows when it is back";
    }
}

// ---------------------------------------------------------------------------------------------
// The teleport
// ---------------------------------------------------------------------------------------------
TEST_F(SkillShotsTest, TheTeleportPutsTheTankWhereItsShellWasAfterHalfASecond) {
    spawnTank();
    skills->SwitchSkills(10);
    frames(1);
    Ref<Skill11> watch = live<Skill11>().at(0);
    glm::vec3 landing{0.0f};
    // The condition is tested frame by frame and notes the shell's position while it lives. When
    // the shell is gone, `landing` still holds the last place it was seen.
    const int flew = framesUntil([&] {
        if (watch) landing = watch->transform().position();
        return !watch;
    }, 60);
    EXPECT_NEAR(flew, 0.5 * 60, 1);
    const glm::vec3 at = tank->transform().position();
    // The shell flew one more physics step in its last frame before it landed.
    EXPECT_NEAR(at.x, landing.x, 0.01f);
    // One physics step of 0.02 seconds at speed 18 is 0.36 units. The shell flies along z, so z
    // needs that slack while x does not.
    EXPECT_NEAR(at.z, landing.z, 18 * 0.02f + 0.01f);
    EXPECT_NEAR(at.z, muzzle(SkillShots::kTeleportGroup).position().z + 18 * 0.5f, 0.4f) << "half a second at 18";
    // The height comes from kLandingHeight and not from the shell, which flies at muzzle height.
    EXPECT_NEAR(at.y, Skill11::kLandingHeight, 1e-5f);
}

TEST_F(SkillShotsTest, TheTeleportLandsWhereItsShellFirstTouchesSomething) {
    spawnTank();
    GameObject* wall = engine.createObject("Wall");
    // The near face is at z 5.9, well inside the 9 units that a full half-second flight would
    // cover.
    wall->transform().setPosition({0, 1, 6});
    wall->addComponent<BoxCollider>()->setSize({6, 2, 0.2f});
    skills->SwitchSkills(10);
    frames(1);
    Ref<Skill11> watch = live<Skill11>().at(0);
    EXPECT_LT(framesUntil([&] { return !watch; }, 60), 25) << "before its half second";
    // The slack of 0.6 covers the wall's half depth, the shell's own size and up to 0.36 units for
    // one physics step.
    EXPECT_NEAR(tank->transform().position().z, 6, 0.6f);
}

// The tank's own movement aims each step from where its body was: holding the stick must not
// drive it back from the landing point.
TEST_F(SkillShotsTest, TheTeleportHoldsWhileTheTankIsDriving) {
    ControlsOverlay::build(engine);
    spawnTank();
    // The override stays in force through the teleport and for six frames after it, until it is
    // cleared below.
    engine.input().setAxisOverride("Horizontal1", 1.0f);  // driving to the right
    frames(10);
    const glm::vec3 from = tank->transform().position();
    // Without this check, a tank that stood still would pass the test without showing anything.
    ASSERT_GT(from.x, 1.0f) << "it drives";
    skills->SwitchSkills(10);
    frames(1);
    Ref<Skill11> watch = live<Skill11>().at(0);
    ASSERT_GE(framesUntil([&] { return !watch; }, 60), 0);
    const glm::vec3 landed = tank->transform().position();
    EXPECT_GT(landed.z - from.z, 8.0f) << "it jumped ahead";
    // The stick is still held here, which gives the tank's movement six frames in which it could
    // pull the tank back to its old course.
    frames(6);
    engine.input().clearAxisOverride("Horizontal1");
    const glm::vec3 at = tank->transform().position();
    EXPECT_NEAR(at.z, landed.z, 0.05f) << "and stayed there";
    EXPECT_GT(at.x, landed.x) << "driving on from the landing point";
}

TEST_F(SkillShotsTest, ATeleportWhoseTankIsGoneMovesNothing) {
    spawnTank();
    skills->SwitchSkills(10);
    frames(1);
    Ref<Skill11> watch = live<Skill11>().at(0);
    tank->setActive(false);  // the tank died meanwhile
    const glm::vec3 at = tank->transform().position();
    // 40 frames are more than the 30 of the shell's flight, so the landing moment has passed.
    frames(40);
    EXPECT_FALSE(watch);
    // An exact comparison fits here, because nothing may write the position at all.
    EXPECT_EQ(tank->transform().position(), at);
    // And a tank destroyed outright.
    tank->setActive(true);
    frames(1);
    skills->SwitchSkills(10);
    frames(1);
    watch = live<Skill11>().at(0);
    // In this second half the shell outlives the tank object itself. It must still end on time
    // with no tank left to move.
    engine.destroy(tank);
    frames(40);
    EXPECT_FALSE(watch);
}

// A competitor's navigation agent plans from where the tank landed.
TEST_F(SkillShotsTest, ATeleportedCompetitorsAgentIsWarpedOntoTheMesh) {
    GameObject* floor = nullptr;
    engine.build([&] {
        floor = engine.createObject("Floor");
        auto* surface = floor->addComponent<NavMeshSurface>();
        surface->defaultArea = NavArea::Ignore;  // the stage's ground box is no obstacle here
        // The walkable box reaches well past the landing point at x 10, z 12, so there is mesh to
        // warp onto.
        surface->addWalkableBox(NavBox{{0, -0.5f, 0}, {60, 1, 60}});
    });
    GameObject* c = competitor({0, 0, 0});
    NavMeshAgent* agent = nullptr;
    engine.build([&] {
        agent = c->addComponent<NavMeshAgent>();
        // With both switched off the agent does not drive the transform, and its own position is
        // kept apart from it. Moving the body is therefore not enough: the agent has to be moved
        // as well.
        agent->updatePosition = agent->updateRotation = false;
    });
    frames(1);
    GameObject* shellObject = engine.instantiate(SkillShotTemplates::teleBullet(), {10, 0.65f, 12}, glm::quat(1, 0, 0, 0));
    // The shell is made directly and not fired by a skill, so the test itself must name the tank
    // to move, before a frame runs. The shell gets no launch speed, so it lands where it was
    // placed.
    shellObject->getComponent<Skill11>()->itTank = &c->transform();
    frames(35);
    EXPECT_NEAR(c->transform().position().x, 10, 1e-3f);
    EXPECT_NEAR(c->transform().position().z, 12, 1e-3f);
    // An agent left behind at the start would be more than 15 units away. Height is left out,
    // since the agent's position lies on the mesh.
    EXPECT_LT(glm::distance(glm::vec2(agent->nextPosition().x, agent->nextPosition().z), glm::vec2(10, 12)), 0.5f);
}

// ---------------------------------------------------------------------------------------------
// Sounds
// ---------------------------------------------------------------------------------------------
TEST_F(SkillShotsTest, EachShotPlaysItsSoundAndAMissingSoundNeverStopsIt) {
    struct SoundCase {
        int id;
        const char* sound;
        // Frames to run before the log is read. The 70 of the long-range triple and the 40 of the
        // rockets reach past their last shells, at about frames 61 and 31.
        int waitFrames;
    };
    const SoundCase cases[] = {{5, "SBrokenTerrainBullet", 1}, {6, "SParallelBullet", 1}, {7, "S3x9Bullet", 1},
                               {8, "SBombHRange", 70},         {9, "SRocketChasing", 40}, {10, "STelePort", 1},
                               {12, "SBigBomb", 1},            {14, "SFireCracker", 1},   {15, "SBombSmall", 1},
                               {16, "SPushBullet", 1},         {17, "SBloodBullet", 1},   {18, "SLightBullet", 1}};
    spawnTank();
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.sound);
        // Cleared for each row, so plays of earlier skills do not count for this one.
        audioLog().clearLog();
        skills->SwitchSkills(c.id);
        frames(c.waitFrames);
        EXPECT_GE(audioLog().playCount(c.sound), 1);
        frames(150);
    }
    // This relies on the light beam being the last row: the log has not been cleared since, and
    // the 151 frames run there reach past the two-second charge. A row added after it would empty
    // the log.
    EXPECT_EQ(audioLog().playCount("SLightBullet2"), 1) << "the beam's own sound, after the charge";
    // A tank whose sounds are gone still fires.
    for (Transform* sound : tank->transform().find("Audios")->children()) engine.destroy(&sound->gameObject());
    frames(1);
    skills->SwitchSkills(6);
    frames(1);
    EXPECT_EQ(count<Skill7>(), 2);
}

} // namespace
} // namespace ta::skilltest
