// The skill slots: reloads, presses that count and presses that do not, the lasting skills'
// timelines (shields, speed, quick reload, enlarge, bullet rain) and the competitors' skill draw.
#include "player/PlayerSkills.h"

#include <cmath>
#include <map>
#include <set>

#include "SkillStage.h"
#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/window/InputDevices.h"
#include "player/Skill12.h"
#include "projectiles/ShellExplosion.h"
#include "state/DefaultProgress.h"
#include "state/ProgressFile.h"

namespace ta::skilltest {
namespace {

// The shield and damage tests hit the tank with a flying shell through blastTank, so they judge
// the collision and the damage rule together. healthLost then gives the total lost since full
// health, not the loss of the last hit, so successive blasts add up. Both helpers need a tank that
// is already spawned.
class PlayerSkillsTest : public SkillStage {
protected:
    // A ShellExplosion flown into the player's tank from ahead: a real contact and a real blast.
    void blastTank() {
        GameObject* s = engine.createObject("Shell");
        // The shell starts 20 units towards +Z and flies back at 40 units a second, so it meets
        // the tank in about half a second, some 30 frames. The limit of 120 frames below leaves
        // ample room. The offset is in world axes and ignores the tank's heading.
        s->transform().setPosition(tank->transform().position() + glm::vec3(0, 1, 20));
        auto* sphere = s->addComponent<SphereCollider>();
        sphere->setRadius(0.2f);
        sphere->setIsTrigger(true);
        auto* body = s->addComponent<Rigidbody>();
        // With gravity the shell would sink during its flight and could meet the ground before the
        // tank.
        body->setUseGravity(false);
        s->addComponent<ShellExplosion>();
        // The weak reference turns null when the shell is destroyed, which is how the wait below
        // learns of the burst. A raw pointer would go on looking valid.
        Ref<GameObject> watch = s;
        body->setVelocity({0, 0, -40});
        // A negative result means that the frames ran out first. A fatal assertion inside a helper
        // leaves only the helper, so the calling test still runs its next lines.
        ASSERT_GE(framesUntil([&] { return !watch; }, 120), 0) << "the shell never met the tank";
    }
    int healthLost() { return health().m_StartingHealth - health().m_CurrentHealth; }

    // The cannon is reached by position in the hierarchy, the second child of the first child, so
    // this depends on the order in which the stage builds a competitor.
    static CompetitorShooting& cannonOf(GameObject& competitor) {
        return *competitor.transform().child(0)->child(1)->gameObject().getComponent<CompetitorShooting>();
    }
};

// ---------------------------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------------------------
struct ReloadCase {
    int id;
    // The tests turn this into frames at 60 a second: 7 s is 420 frames.
    float seconds;
};

TEST_F(PlayerSkillsTest, EachSlotIsReadyAtOnceAndRefillsOverItsReload) {
    spawnTank();
    const ReloadCase cases[] = {{0, 7}, {2, 7}, {5, 5}, {10, 5}, {11, 12}, {12, 10}, {13, 10}, {18, 7}};
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.id);
        // An id of -1 leaves a slot empty, so just the middle slot is in use. Opening again for
        // the next case also gives a slot that is ready at once, whatever the previous case left
        // behind.
        open(-1, c.id, -1);
        Skill& slot = skills->skills[1];
        EXPECT_FLOAT_EQ(slot.coolDown, c.seconds);
        EXPECT_TRUE(slot.ready()) << "ready at once after opening";
        EXPECT_FLOAT_EQ(slot.skillIcon->fillAmount(), 1.0f);
        skills->Skill2Click();
        EXPECT_FALSE(slot.ready());
        // Seconds times 30 is half the reload in frames. For 7 s that is 210 of 420 frames, so the
        // overlay should be half full, and the remaining wait is added to these 210 frames for the
        // check of the whole reload.
        frames(static_cast<int>(c.seconds * 30));
        EXPECT_NEAR(slot.skillIcon->fillAmount(), 0.5f, 0.01f) << "the overlay fills as the reload runs";
        const int rest = framesUntil([&] { return slot.ready(); });
        EXPECT_NEAR(static_cast<float>(static_cast<int>(c.seconds * 30) + rest), c.seconds * 60, 1.0f);
        EXPECT_FLOAT_EQ(slot.skillIcon->fillAmount(), 1.0f);
        // Some of these skills last for seconds. Their flags are lowered here so that the next
        // case does not start with an effect still running.
        GeneralScript::clearSkillEffects();
        frames(1);
    }
}

// An upgrade counts in battle: the skill record's reload, when it holds one, replaces the table's.
TEST_F(PlayerSkillsTest, ASlotReloadsFromTheSkillRecord) {
    struct Case {
        const char* what;
        // A value of -1 writes no progress file at all, while 0 writes a record that holds no
        // reload. Both must end in the table's time, by different routes.
        int id, recordCoolDown;
        float seconds;
    };
    // The order matters: the case without a progress file must come first, because the later cases
    // write one into the test's folder and nothing removes it between cases.
    const Case cases[] = {
        {"no progress file: the table", 3, -1, 7},
        {"the default record", 3, 7, 7},
        {"upgraded twice", 3, 5, 5},
        {"a record without a reload: the table", 11, 0, 12},
    };
    spawnTank();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.recordCoolDown >= 0) {
            gameInfor g = DefaultProgress::record();
            // Just this skill's reload is changed in an otherwise default record. For the third
            // case the 5 replaces the table's 7, so the slot must take 300 frames instead of 420.
            g.skillInfor[static_cast<size_t>(c.id)].coolDown = c.recordCoolDown;
            ASSERT_TRUE(ProgressFile(folder.path()).write(g));
        }
        // The slot's reload is checked straight after opening, so the record has to be on disk
        // before this call.
        open(c.id, -1, -1);
        EXPECT_FLOAT_EQ(skills->skills[0].coolDown, c.seconds);
        skills->Skill1Click();
        GeneralScript::clearSkillEffects();
        const int waited = framesUntil([&] { return skills->skills[0].ready(); });
        EXPECT_NEAR(static_cast<float>(waited), c.seconds * 60, 1.0f);
        frames(1);
    }
}

TEST_F(PlayerSkillsTest, TheReloadCountStopsAtTheSlotsReloadTime) {
    spawnTank();
    // The three reloads differ, 5, 12 and 10 seconds, so the slots reach their ends at different
    // times.
    open(5, 11, 13);
    skills->Skill1Click();
    skills->Skill2Click();
    skills->Skill3Click();
    GeneralScript::clearSkillEffects();
    // The first wait is 721 frames, one more than the longest reload of 12 s needs. The further 60
    // frames show that a full count stays where it is.
    for (int waited : {12 * 60 + 1, 60}) {
        frames(waited);
        // The comparison is exact on purpose. A count that merely added up frame times would pass
        // the limit by a fraction or keep growing, so equality holds only if it is cut off at the
        // reload time.
        for (const Skill& slot : skills->skills) EXPECT_EQ(slot.currentCoolDown, slot.coolDown) << slot.idSkill;
    }
}

TEST_F(PlayerSkillsTest, APressBeforeTheSlotIsReadyDoesNothingAndCountsNothing) {
    spawnTank();
    open(2, 0, 3);
    skills->Skill1Click();
    EXPECT_TRUE(GeneralScript::doubleSpeed);
    EXPECT_EQ(GeneralScript::timesUseSkills, 1);
    // The flag is lowered by hand so that the second press can be judged: 60 frames into a reload
    // of 420, an accepted press would raise it again.
    GeneralScript::doubleSpeed = false;
    frames(60);
    skills->Skill1Click();
    EXPECT_FALSE(GeneralScript::doubleSpeed);
    EXPECT_EQ(GeneralScript::timesUseSkills, 1);
    // The other slots keep their own reloads.
    skills->Skill3Click();
    EXPECT_TRUE(GeneralScript::latencies);
    EXPECT_EQ(GeneralScript::timesUseSkills, 2);
}

struct OutOfPlayCase {
    const char* name;
    // A case without a spawn has no tank at all; deactivate keeps the tank in the scene but
    // switched off.
    bool spawn, deactivate;
};

TEST_F(PlayerSkillsTest, APressWhileThePlayersTankIsOutOfPlayDoesNothing) {
    const OutOfPlayCase cases[] = {
        {"no tank yet", false, false},
        {"tank dead or held by the round message", true, true},
    };
    // The case without a tank has to run first, since a tank spawned by one case is still there in
    // the next.
    for (const OutOfPlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.spawn) spawnTank();
        if (c.deactivate) tank->setActive(false);
        open(0, 2, 5);
        skills->Skill1Click();
        skills->Skill2Click();
        skills->Skill3Click();
        EXPECT_EQ(GeneralScript::timesUseSkills, 0);
        // One flag for each opened skill: 0 raises shield1, 2 raises doubleSpeed, and 5 is a shot
        // skill, which raises isSkill.
        EXPECT_FALSE(GeneralScript::shield1 || GeneralScript::doubleSpeed || GeneralScript::isSkill);
        for (const Skill& slot : skills->skills) EXPECT_TRUE(slot.ready()) << "the reload is not spent";
    }
}

TEST_F(PlayerSkillsTest, EmptySlotsStayDisabled) {
    spawnTank();
    // Two kinds of empty slot are covered: -1 for no choice, and 25, which lies beyond the last
    // skill id, 19.
    open(3, -1, 25);
    for (int i : {1, 2}) {
        const Skill& slot = skills->skills[static_cast<size_t>(i)];
        EXPECT_FALSE(slot.enabled());
        EXPECT_FALSE(slot.button->interactable());
        EXPECT_FALSE(slot.imgSkill->gameObject().activeSelf());
        EXPECT_FALSE(slot.readyMark->activeSelf());
    }
    skills->Skill2Click();
    skills->Skill3Click();
    frames(2);
    EXPECT_EQ(GeneralScript::timesUseSkills, 0);
    // The press on the filled slot shows that the zero count above came from the empty slots and
    // not from a stage where no press counts.
    skills->Skill1Click();
    EXPECT_EQ(GeneralScript::timesUseSkills, 1);
}

TEST_F(PlayerSkillsTest, HudButtonsShowTheirIconTheReloadAndWhetherTheyAreReady) {
    spawnTank();
    open(0, 2, 3);
    for (int i = 0; i < 3; ++i) {
        const Skill& slot = skills->skills[static_cast<size_t>(i)];
        const int id = slot.idSkill;
        EXPECT_EQ(slot.imgSkill->sprite(), skills->imgSkill[static_cast<size_t>(id)]);
        EXPECT_EQ(slot.skillIcon->sprite(), skills->imgSkill[static_cast<size_t>(id)]);
        EXPECT_EQ(slot.imgSkill->sprite()->size(), glm::ivec2(128)) << "at the sprite's own size";
        EXPECT_TRUE(slot.button->interactable());
    }
    frames(1);
    // Slots count from zero here, so this taps the middle one, which holds skill 2, the speed
    // boost.
    tap(1);
    EXPECT_EQ(GeneralScript::timesUseSkills, 1) << "a finger's tap presses the button";
    EXPECT_TRUE(GeneralScript::doubleSpeed);
    EXPECT_FALSE(skills->skills[1].readyMark->activeSelf()) << "a reloading slot shows no ready frame";
    EXPECT_TRUE(skills->skills[0].readyMark->activeSelf());
    // One hundredth of a 420-frame reload is about four frames, which allows for the few frames a
    // tap may take.
    EXPECT_LT(skills->skills[1].skillIcon->fillAmount(), 0.01f);
    framesUntil([&] { return skills->skills[1].ready(); });
    // The mark is read one frame after the slot turns ready, which gives the HUD an update in
    // which to follow it.
    frames(1);
    EXPECT_TRUE(skills->skills[1].readyMark->activeSelf());
}

TEST_F(PlayerSkillsTest, AControllersXYAndBPressTheThreeSlotsOncePerPress) {
    spawnTank();
    open(0, 2, 3);
    Input& input = engine.input();
    for (int i = 0; i < 3; ++i) input.setVirtualButton(InputDevices::kSkillButtons[i], true);
    // Three buttons held over three frames must give 3 uses. The reloads alone would also block
    // repeats here, as they last 420 frames.
    frames(3);  // held down: one press each
    EXPECT_EQ(GeneralScript::timesUseSkills, 3);
    EXPECT_TRUE(GeneralScript::shield1 && GeneralScript::doubleSpeed && GeneralScript::latencies);
    for (int i = 0; i < 3; ++i) input.setVirtualButton(InputDevices::kSkillButtons[i], false);
    // All three skills reload in 7 s, so 480 frames make them ready again. The buttons were
    // released first, because the next use needs a fresh press.
    frames(8 * 60);
    input.setVirtualButton(InputDevices::kSkillButtons[0], true);
    frames(1);
    EXPECT_EQ(GeneralScript::timesUseSkills, 4);
}

TEST_F(PlayerSkillsTest, ShotSkillsOnlyRaiseTheirFlags) {
    spawnTank();
    struct Shot {
        int id;
        bool* flag;
        // The expected state of the shared isSkill flag. Skill 13, the bomber plane, raises its
        // own flag but leaves this one down.
        bool isSkill;
    };
    const Shot shots[] = {{5, &GeneralScript::brokenStone, true},      {6, &GeneralScript::parallelBullet, true},
                          {7, &GeneralScript::bullet3x9, true},        {8, &GeneralScript::hightRangeBullet, true},
                          {9, &GeneralScript::twoChasingBullet, true}, {10, &GeneralScript::teleportBullet, true},
                          {12, &GeneralScript::bounceBullet, true},    {13, &GeneralScript::bomberPlane, false},
                          {14, &GeneralScript::fireCracker, true},     {15, &GeneralScript::bombSmall, true},
                          {16, &GeneralScript::pushBullet, true},      {17, &GeneralScript::bloodBullet, true},
                          {18, &GeneralScript::lightBullet, true}};
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.id);
        // Without this, isSkill would stay up from the previous shot, and the case that expects it
        // down would fail.
        GeneralScript::clearSkillEffects();
        // The object count is taken before the call and compared after it, so a shell or effect
        // created by SwitchSkills itself would show up at once.
        const size_t before = engine.objectCount();
        skills->SwitchSkills(s.id);
        EXPECT_TRUE(*s.flag);
        EXPECT_EQ(GeneralScript::isSkill, s.isSkill);
        EXPECT_EQ(engine.objectCount(), before) << "nothing is fired here";
    }
    GeneralScript::clearSkillEffects();
    // Valid ids run from 0 to 19. The three values lie below, just past and far past that range,
    // and must change nothing.
    for (int outside : {-1, 20, 99}) skills->SwitchSkills(outside);
    EXPECT_FALSE(GeneralScript::isSkill);
}

// ---------------------------------------------------------------------------------------------
// Shields
// ---------------------------------------------------------------------------------------------
TEST_F(PlayerSkillsTest, TheOneHitShieldTakesExactlyOneRealBlast) {
    spawnTank();
    ground();
    open(0, -1, -1);
    skills->Skill1Click();
    ASSERT_TRUE(skills->shield);
    Transform& s = skills->shield->transform();
    EXPECT_EQ(s.parent(), &tank->transform());
    EXPECT_EQ(s.localPosition(), glm::vec3(0, 0.1f, 0));
    EXPECT_EQ(s.localScale(), glm::vec3(0.6f));
    EXPECT_EQ(skills->shield->name(), "Shield1(Clone)");
    EXPECT_GE(audioLog().playCount("SShield1"), 1);

    blastTank();
    EXPECT_EQ(healthLost(), 0);
    EXPECT_FALSE(GeneralScript::shield1);
    // The blast lowers the flag at once, but the shield object follows the flag in a later update,
    // so one frame must pass before the object is looked for.
    frames(1);
    EXPECT_FALSE(skills->shield) << "the used-up shield is removed";
    EXPECT_EQ(copiesOnTank("Shield1(Clone)"), 0);

    blastTank();
    EXPECT_EQ(healthLost(), 20) << "the second blast hurts";
}

TEST_F(PlayerSkillsTest, UsingTheOneHitShieldAgainWhileItIsUpLeavesNoOrphan) {
    spawnTank();
    ground();
    skills->SwitchSkills(0);
    frames(1);
    // PlayerSkills holds a single reference to its shield. If a second use added a copy without
    // dealing with the first, the older one would be out of reach and would outlive the hit below.
    skills->SwitchSkills(0);
    frames(1);
    EXPECT_EQ(copiesOnTank("Shield1(Clone)"), 1);
    blastTank();
    frames(1);
    EXPECT_EQ(copiesOnTank("Shield1(Clone)"), 0) << "the hit removes the only shield there is";
    EXPECT_EQ(healthLost(), 0);
}

TEST_F(PlayerSkillsTest, TheOneHitShieldStaysWithThePlayerIntoTheNextRound) {
    spawnTank();
    skills->SwitchSkills(0);
    frames(1);
    // The shield object is a child of the tank and goes with it, while the shield1 flag lives in
    // GeneralScript and survives. The copy on the new tank must therefore be made anew from the
    // flag.
    engine.destroy(tank);
    frames(1);
    spawnTank({5, 0, 5});
    frames(1);
    EXPECT_TRUE(GeneralScript::shield1);
    EXPECT_EQ(copiesOnTank("Shield1(Clone)"), 1) << "the fresh tank shows the shield it still has";
}

TEST_F(PlayerSkillsTest, TheTimedShieldAbsorbsEveryHitForThreeSeconds) {
    spawnTank();
    ground();
    open(1, -1, -1);
    skills->Skill1Click();
    frames(1);
    ASSERT_TRUE(skills->shield2);
    EXPECT_EQ(skills->shield2->transform().parent(), &tank->transform());
    EXPECT_EQ(skills->shield2->transform().localScale(), glm::vec3(0.6f));
    // A flight takes about half a second, so three blasts use roughly 90 of the shield's 180
    // frames.
    for (int i = 0; i < 3; ++i) blastTank();  // each takes a few frames; all within the 3 s
    EXPECT_EQ(healthLost(), 0);
    EXPECT_TRUE(GeneralScript::shield2);
    const Ref<GameObject> object = skills->shield2;
    const int left = framesUntil([&] { return !GeneralScript::shield2; });
    // A wait above zero proves that the shield was still up after the third blast, so the hits
    // were absorbed and did not simply come too late.
    EXPECT_GT(left, 0);
    frames(1);
    EXPECT_FALSE(object) << "the shield object goes with the flag";
    blastTank();
    EXPECT_EQ(healthLost(), 20);
}

TEST_F(PlayerSkillsTest, TheTimedShieldEndsThreeSecondsAfterThePress) {
    spawnTank();
    skills->SwitchSkills(1);
    const int took = framesUntil([&] { return !GeneralScript::shield2; });
    EXPECT_NEAR(took, 180, 1);
}

// ---------------------------------------------------------------------------------------------
// Speed, quick reload, invisibility
// ---------------------------------------------------------------------------------------------
TEST_F(PlayerSkillsTest, SpeedBoostShowsTrailsAndEndsAfterFiveSeconds) {
    spawnTank();
    skills->SwitchSkills(2);
    EXPECT_TRUE(GeneralScript::doubleSpeed);
    EXPECT_EQ(copiesOnTank("BustSpeed(Clone)"), 2);
    EXPECT_EQ(copiesOnTank("BustSpeedTrail(Clone)"), 1);
    for (Transform* c : tank->transform().children()) {
        if (c->gameObject().name() == "BustSpeedTrail(Clone)") {
            EXPECT_EQ(c->localScale(), glm::vec3(0.3f));
        }
        if (c->gameObject().name() != "BustSpeed(Clone)") continue;
        // The positions are compared exactly, and a copy may sit at either mark, so the test does
        // not depend on the order in which the two trails are created.
        const bool left = c->localPosition() == tank->transform().find("DustTrailLeft")->localPosition();
        const bool right = c->localPosition() == tank->transform().find("DustTrailRight")->localPosition();
        EXPECT_TRUE(left || right) << "each dust trail sits at one of the tank's trail marks";
    }
    EXPECT_NEAR(framesUntil([&] { return !GeneralScript::doubleSpeed; }), 300, 1);
    frames(2);
    EXPECT_EQ(copiesOnTank("BustSpeed(Clone)") + copiesOnTank("BustSpeedTrail(Clone)"), 0) << "the effects remove themselves";
}

TEST_F(PlayerSkillsTest, QuickReloadPutsItsEffectOnTheTurretForThreeSeconds) {
    spawnTank();
    skills->SwitchSkills(3);
    EXPECT_TRUE(GeneralScript::latencies);
    // The search starts at the turret and not at the hull, so an effect attached to the tank's
    // body would not be found.
    Transform* effect = turret().find("Latencies(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->localScale(), glm::vec3(0.3f));
    // The effect destroys itself later, which would leave the plain pointer dangling. The weak
    // reference can still be asked afterwards.
    const Ref<GameObject> watch = &effect->gameObject();
    EXPECT_NEAR(framesUntil([&] { return !GeneralScript::latencies; }), 180, 1);
    frames(2);
    EXPECT_FALSE(watch);
}

TEST_F(PlayerSkillsTest, InvisibilityMarksTheTankAndPlaysItsSound) {
    spawnTank();
    skills->SwitchSkills(19);
    EXPECT_TRUE(GeneralScript::invisibleTank);
    EXPECT_TRUE(health().invisibleTank);
    EXPECT_EQ(audioLog().playCount("SInvisible"), 1);
}

// ---------------------------------------------------------------------------------------------
// Enlarge
// ---------------------------------------------------------------------------------------------
TEST_F(PlayerSkillsTest, EnlargeTimeline) {
    spawnTank();
    open(4, -1, -1);
    skills->Skill1Click();
    // Maps an effect's name to the frame in which it was first seen. Reading a name that was not
    // stored gives 0, so an effect that did not appear fails the frame checks below.
    std::map<std::string, int> firstFrame;
    int frame = 0;
    bool grownThroughout = true;
    // The skill should end near frame 300; the limit of 400 keeps a skill that does not end from
    // hanging the test.
    while (GeneralScript::zoomTank && frame < 400) {
        engine.frame(kFrame);
        ++frame;
        // The flag is asked again after the frame, because the frame that ends the skill also puts
        // the scale back to 6 and must not count as a failure.
        if (GeneralScript::zoomTank) {
            grownThroughout = grownThroughout && tank->transform().localScale() == glm::vec3(7.0f) &&
                              turret().localScale() == glm::vec3(7.0f);
        }
        for (const char* name : {"skZoomIn(Clone)", "skZoomOut(Clone)"})
            if (copiesOnTank(name) && !firstFrame.count(name)) firstFrame[name] = frame;
    }
    EXPECT_TRUE(grownThroughout) << "tank and turret at scale 7 from the first frame to 5 s";
    EXPECT_EQ(firstFrame["skZoomIn(Clone)"], 1);
    // The shrinking effect is due at 3.9 s, which is frame 234, about a second before the skill
    // ends at frame 300.
    EXPECT_NEAR(firstFrame["skZoomOut(Clone)"], 3.9 * 60, 1);
    EXPECT_NEAR(frame, 5 * 60, 1);
    EXPECT_EQ(tank->transform().localScale(), glm::vec3(6.0f));
    EXPECT_EQ(turret().localScale(), glm::vec3(6.0f));
    frames(1);
    EXPECT_EQ(copiesOnTank("skZoomIn(Clone)") + copiesOnTank("skZoomOut(Clone)"), 0);
    EXPECT_FALSE(skills->checkZoomIn || skills->checkZoomOut);
}

TEST_F(PlayerSkillsTest, TheEnlargeEffectsSitOnTheTankAtTheirScales) {
    spawnTank();
    skills->SwitchSkills(4);
    frames(1);
    ASSERT_TRUE(skills->zoomIn);
    EXPECT_EQ(skills->zoomIn->parent(), &tank->transform());
    EXPECT_EQ(skills->zoomIn->localScale(), glm::vec3(0.2f));
    // Together with the frame already run, this ends just past frame 234, where the shrinking
    // effect appears, and well before the skill removes it at 5 s.
    frames(static_cast<int>(3.9 * 60) + 1);
    ASSERT_TRUE(skills->zoomOut);
    EXPECT_EQ(skills->zoomOut->localScale(), glm::vec3(0.25f));
}

TEST_F(PlayerSkillsTest, EnlargedTankTakesHalfDamage) {
    spawnTank();
    ground();
    skills->SwitchSkills(4);
    frames(1);
    blastTank();
    // The same blast costs 20 at normal size, so half of it is 10.
    EXPECT_EQ(healthLost(), 10);
}

// A new round replaces the tank halfway: the fresh one has no effects to remove, and it still
// ends the skill at normal scale.
TEST_F(PlayerSkillsTest, EnlargeEndingOnAFreshTankRemovesOnlyWhatIsThere) {
    spawnTank();
    skills->SwitchSkills(4);
    // One second in, the growing effect sits on the old tank and goes with it. The shrinking
    // effect is not due until 3.9 s, by when the new tank is in place.
    frames(60);
    engine.destroy(tank);
    frames(1);
    spawnTank({4, 0, 4});
    EXPECT_EQ(framesUntil([] { return !GeneralScript::zoomTank; }) >= 0, true);
    EXPECT_EQ(tank->transform().localScale(), glm::vec3(6.0f));
    frames(1);
    EXPECT_EQ(copiesOnTank("skZoomIn(Clone)") + copiesOnTank("skZoomOut(Clone)"), 0);
}

TEST_F(PlayerSkillsTest, EnlargeDoesNothingInTheMenuBattle) {
    spawnTank();
    GeneralScript::setMode(BattleMode::Demo);
    // The flag is raised directly, without SwitchSkills, so that the running update is tested: in
    // the menu battle it must ignore the flag and leave its timer at 0.
    GeneralScript::zoomTank = true;
    // 360 frames outlast the skill's usual 300, so a late start or end would show as well.
    frames(6 * 60);
    EXPECT_EQ(tank->transform().localScale(), glm::vec3(6.0f));
    EXPECT_EQ(copiesOnTank("skZoomIn(Clone)"), 0);
    EXPECT_FLOAT_EQ(skills->timeSkill5, 0.0f);
}

struct MenuBattleCase {
    int id;
    const char* copy;
};

// The menu battle keeps an idle tank under its player container: no skill puts anything on it.
TEST_F(PlayerSkillsTest, SkillsPlaceNothingOnTheMenuBattlesIdleTank) {
    spawnTank();
    // The mode is changed after the spawn, so a tank does exist and could receive the effects.
    GeneralScript::setMode(BattleMode::Demo);
    const MenuBattleCase cases[] = {
        {0, "Shield1(Clone)"}, {1, "Shield2(Clone)"}, {2, "BustSpeed(Clone)"}, {2, "BustSpeedTrail(Clone)"}};
    for (const MenuBattleCase& c : cases) {
        SCOPED_TRACE(c.copy);
        skills->SwitchSkills(c.id);
        frames(2);
        EXPECT_EQ(copiesOnTank(c.copy), 0);
        GeneralScript::clearSkillEffects();
    }
    skills->SwitchSkills(0);
    // The flag must stay down as well as the object: a raised flag without a shield would still
    // absorb a hit.
    EXPECT_FALSE(GeneralScript::shield1) << "no tank, no shield to use up";
    EXPECT_FALSE(skills->shield);
}

// ---------------------------------------------------------------------------------------------
// Bullet rain
// ---------------------------------------------------------------------------------------------
struct RainShell {
    glm::vec3 spawn;
    int frame;
    std::string tag;
    glm::vec3 velocity;
};

// Every rain shell and marker as it first appears (the frame it is made it has not moved yet).
// Known objects are held by weak reference: a new shell may take the address of one that burst.
struct RainWatch {
    // Shells and markers are stored in the order they are seen, and the volley test pairs them by
    // index, so both lists must keep that order.
    std::vector<RainShell> shells;
    std::vector<glm::vec3> markers;
    std::vector<Ref<GameObject>> seen;

    // Returns true once for an object and remembers it. A reference to a destroyed object reads as
    // null and so cannot match a living one, even at the same address.
    bool firstSight(GameObject* o) {
        for (const Ref<GameObject>& r : seen)
            if (r.get() == o) return false;
        seen.emplace_back(o);
        return true;
    }
    // Call this after every single frame. If frames are skipped, a shell has already fallen some
    // way when it is recorded, and its stored position is no longer its starting place.
    void look(const std::vector<GameObject*>& shellsNow, const std::vector<GameObject*>& markersNow, int frame) {
        for (GameObject* s : shellsNow)
            if (firstSight(s))
                shells.push_back({s->transform().position(), frame, s->tag(), s->getComponent<Rigidbody>()->velocity()});
        for (GameObject* m : markersNow)
            if (firstSight(m)) markers.push_back(m->transform().position());
    }
};

TEST_F(PlayerSkillsTest, BulletRainGivesThreeVolleysOfEightOverTheArena) {
    spawnTank();
    open(11, -1, -1);
    skills->Skill1Click();
    RainWatch watch;
    int frame = 0;
    while (GeneralScript::bulletRain && frame < 1000) {
        engine.frame(kFrame);
        ++frame;
        watch.look(rootObjects("BulletRain(Clone)"), rootObjects("TargetBulletRain(Clone)"), frame);
    }
    // The 2 s timer restarts from 0 each time it fires, so each period may run a frame long.
    EXPECT_NEAR(frame, 8 * 60, 4) << "the rain ends at 8 s";
    // Volleys at 2, 4 and 6 s with eight shells each make 24. The rain ends at 8 s without a
    // fourth volley.
    ASSERT_EQ(watch.shells.size(), 24u);
    ASSERT_EQ(watch.markers.size(), 24u);
    std::map<int, int> perVolley;
    for (const RainShell& s : watch.shells) {
        // Shells of one volley share the frame of their first sight, so counting by frame
        // separates the volleys without knowing their times beforehand.
        ++perVolley[s.frame];
        EXPECT_EQ(s.spawn, glm::round(s.spawn)) << "whole-number places";
        EXPECT_GE(s.spawn.x, -25);
        EXPECT_LE(s.spawn.x, 24);
        EXPECT_GE(s.spawn.z, -25);
        EXPECT_LE(s.spawn.z, 24);
        EXPECT_GE(s.spawn.y, 15);
        EXPECT_LE(s.spawn.y, 18);
        EXPECT_EQ(s.tag, Tags::kShellPlayer) << "the player's rain counts as the player's";
        EXPECT_NEAR(s.velocity.y, -15.0f, 1e-3f) << "straight down at 15";
    }
    ASSERT_EQ(perVolley.size(), 3u);
    int volley = 1;
    for (const auto& [at, count] : perVolley) {
        EXPECT_EQ(count, 8);
        // The allowance grows by one frame with each volley, because the timer can lose a frame in
        // each period: the third is due at frame 360, give or take 3.
        EXPECT_NEAR(at, 2 * 60 * volley, volley);
        ++volley;
    }
    for (size_t i = 0; i < watch.markers.size(); ++i) {
        EXPECT_FLOAT_EQ(watch.markers[i].y, 0.1f);
        EXPECT_FLOAT_EQ(watch.markers[i].x, watch.shells[i].spawn.x) << "each marker lies under its shell";
        EXPECT_FLOAT_EQ(watch.markers[i].z, watch.shells[i].spawn.z);
    }
}

TEST_F(PlayerSkillsTest, ACompetitorsRainNeverCarriesThePlayersTag) {
    spawnTank();
    open(11, -1, -1);
    GeneralScript::bulletRain = true;  // a competitor's skill raises the shared flag
    frames(1);
    // A raised flag without a press by the player is what marks the rain as a competitor's. One
    // frame is needed for PlayerSkills to notice it.
    EXPECT_EQ(skills->rainOwner, PlayerSkills::RainOwner::Competitor);
    skills->Skill1Click();  // the player's rain does not take the competitor's over
    RainWatch watch;
    // 485 frames, after the one already run, go past the end of the rain near frame 480. The first
    // volley comes at about frame 120, so none was missed before the watch began.
    for (int f = 0; f < 8 * 60 + 5; ++f) {
        engine.frame(kFrame);
        watch.look(rootObjects("BulletRain(Clone)"), {}, f);
    }
    ASSERT_EQ(watch.shells.size(), 24u);
    for (const RainShell& s : watch.shells) EXPECT_NE(s.tag, Tags::kShellPlayer);
    EXPECT_FALSE(GeneralScript::bulletRain);
    EXPECT_EQ(skills->rainOwner, PlayerSkills::RainOwner::None);
}

struct RainStrikeCase {
    const char* name;
    BattleMode mode;
    bool playersRain;
    bool onCompetitor;
    // Health lost by either side, and the change in the player's kill points, which are set to
    // zero before each case.
    int competitorLoss, playerLoss, kills;
};

// A rain shell blasts the side it lands on; in a campaign level only the player's rain hurts a
// competitor, and its kills are the player's.
TEST_F(PlayerSkillsTest, ARainShellBlastsTheSideItLandsOn) {
    const RainStrikeCase cases[] = {
        {"player's rain on a deathmatch competitor", BattleMode::Deathmatch, true, true, 15, 0, 0},
        {"competitor's rain on a deathmatch competitor", BattleMode::Deathmatch, false, true, 15, 0, 0},
        {"player's rain on a campaign competitor", BattleMode::Campaign, true, true, 15, 0, 1},
        {"competitor's rain on a campaign competitor", BattleMode::Campaign, false, true, 0, 0, 0},
        {"rain on the player", BattleMode::Deathmatch, false, false, 0, 15, 0},
    };
    // The tank stands about 35 units from the competitor's place at 10, 10, which keeps the two
    // targets apart, so that a loss can be told to one side.
    spawnTank({-15, 0, -15});
    ground();
    for (const RainStrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralScript::setMode(c.mode);
        GeneralScript::pointKills = 0;
        GameObject* target = competitor({10, 0.75f, 10}, c.mode == BattleMode::Campaign ? Tags::kCompetitorMode2 : Tags::kCompetitorMode1);
        frames(2);
        const Ref<GameObject> targetRef = target;
        // A kill destroys the competitor together with its health component, so both are held by
        // weak reference and tested before use.
        const Ref<CompetitorHealth> competitorHealth = target->getComponent<CompetitorHealth>();
        // A campaign competitor is one rain shell from dying, so that a kill shows.
        competitorHealth->m_CurrentHealth = c.mode == BattleMode::Campaign ? 15 : 1000;
        const int competitorBefore = competitorHealth->m_CurrentHealth;
        const int playerBefore = health().m_CurrentHealth;
        const glm::vec3 below = c.onCompetitor ? target->transform().position() : tank->transform().position();
        GameObject* shell = engine.instantiate(skills->prefabBulletRain);
        // Just the position is set, so the prefab keeps its own rotation, and its forward
        // direction is the way it falls. Six units at 15 a second take about 24 frames, well
        // inside the limit of 150.
        shell->transform().setPosition(below + glm::vec3(0, 6, 0));
        if (c.playersRain) shell->setTag(Tags::kShellPlayer);
        shell->getComponent<Rigidbody>()->setVelocity(shell->transform().forward() * 15.0f);
        Ref<GameObject> watch = shell;
        ASSERT_GE(framesUntil([&] { return !watch; }, 150), 0);
        // A killed competitor counts as having no health left: it had 15, so the loss comes out as
        // 15, the same as for one that survives the blast.
        const int competitorNow = competitorHealth ? competitorHealth->m_CurrentHealth : 0;  // gone: killed
        EXPECT_EQ(competitorBefore - competitorNow, c.competitorLoss);
        EXPECT_EQ(playerBefore - health().m_CurrentHealth, c.playerLoss);
        EXPECT_EQ(GeneralScript::pointKills, c.kills);
        // A survivor must go before the next case, which places its own competitor on the same
        // spot.
        if (targetRef) engine.destroy(targetRef.get());
        frames(1);
    }
}

TEST_F(PlayerSkillsTest, RainShellsAndMarkersRemoveThemselves) {
    spawnTank();
    GameObject* shell = engine.instantiate(skills->prefabBulletRain);
    shell->transform().setPosition({0, 100, 0});  // far above everything: it meets nothing
    GameObject* marker = engine.instantiate(skills->prefabTargetBulletRain);
    Ref<GameObject> s = shell, m = marker;
    EXPECT_NEAR(framesUntil([&] { return !m; }), 1.2 * 60, 2);
    // This wait begins where the marker's ended, at 1.2 s. Another 0.8 s, or 48 frames, brings the
    // shell to its full 2 s.
    EXPECT_NEAR(framesUntil([&] { return !s; }), 0.8 * 60, 2) << "a shell that meets nothing is gone at 2 s";
}

// ---------------------------------------------------------------------------------------------
// Competitors
// ---------------------------------------------------------------------------------------------
TEST_F(PlayerSkillsTest, NoCompetitorIsEverGivenInvisibility) {
    std::vector<GameObject*> competitors;
    for (int i = 0; i < 4; ++i) competitors.push_back(competitor({8.0f * static_cast<float>(i), 0.75f, 20}, Tags::kCompetitorMode1));
    GameObject* otherMode = competitor({0, 0.75f, -20}, Tags::kCompetitorMode2);
    frames(1);
    std::set<int> drawn;
    // Four competitors over 400 rounds make 1600 draws. With 19 skills drawn evenly, the chance
    // that one fails to come up is negligible, so the check on the full set is not a matter of
    // luck.
    for (int round = 0; round < 400; ++round) {
        skills->PickAutoSkillCpt();
        for (GameObject* c : competitors) {
            const CompetitorShooting& cannon = cannonOf(*c);
            ASSERT_GE(cannon.skillCompetitorAllMode, 0);
            // Invisibility has id 19, so an upper bound of 19 leaves out exactly that skill.
            ASSERT_LT(cannon.skillCompetitorAllMode, 19);
            EXPECT_FLOAT_EQ(cannon.timeCondition, static_cast<float>(PlayerSkills::kReloadSeconds[static_cast<size_t>(cannon.skillCompetitorAllMode)]));
            drawn.insert(cannon.skillCompetitorAllMode);
        }
    }
    EXPECT_EQ(drawn.size(), 19u) << "every other skill comes up";
    // The value -1 means that no skill has been drawn. This competitor carries the other mode's
    // tag, so the 400 rounds must have passed it by.
    EXPECT_EQ(cannonOf(*otherMode).skillCompetitorAllMode, -1) << "only the running mode's competitors draw";
}

TEST_F(PlayerSkillsTest, OpeningGivesTheCompetitorsTheirSkills) {
    GameObject* c = competitor({0, 0.75f, 20}, Tags::kCompetitorMode1);
    frames(1);
    // Opening the player's slots also runs the competitors' draw, so the competitor must already
    // be in the scene.
    open(0, 2, 3);
    EXPECT_GE(cannonOf(*c).skillCompetitorAllMode, 0);
}

// ---------------------------------------------------------------------------------------------
// Effect sounds
// ---------------------------------------------------------------------------------------------
TEST_F(PlayerSkillsTest, EffectsLoopTheirSoundByTheGamesSoundRule) {
    spawnTank();
    skills->SwitchSkills(1);
    frames(2);
    EXPECT_TRUE(audioLog().isClipPlaying("SShield2"));
    // The whole test takes 5 frames of the shield's 180, so a silent clip is due to the sound rule
    // and not to the shield having ended.
    GeneralScript::onOffSound = false;
    frames(1);
    EXPECT_FALSE(audioLog().isClipPlaying("SShield2")) << "stopped once the sound goes off";
    // The sound must come back on the same shield, so turning it off may stop the loop but must
    // not end the effect's watch on the setting.
    GeneralScript::onOffSound = true;
    frames(1);
    EXPECT_TRUE(audioLog().isClipPlaying("SShield2"));
    GeneralScript::setMode(BattleMode::Demo);
    frames(1);
    EXPECT_FALSE(audioLog().isClipPlaying("SShield2")) << "the menu battle is silent";
}

} // namespace
} // namespace ta::skilltest
