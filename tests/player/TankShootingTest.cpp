// The player's cannon: reload cadence through the held fire button, the volley beat of type 7,
// the split shell of type 6, the homing shell of type 8 and the cannon sound rule.
#include "PlayerArena.h"

#include <cmath>

#include "content/PlayerTankTemplate.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "player/ButtonShooting.h"
#include "player/CannonRoutines.h"
#include "player/DynamicBtnShoot.h"
#include "player/TankShooting.h"
#include "projectiles/FxBullet.h"

namespace ta::testing {
namespace {

struct Cannon : PlayerArena {
    // currentCoolDownShoot counts up from 0 towards latencies, the wait in seconds. Filling it
    // lets the next Shooting() fire without running frames.
    void ready() { cannon().currentCoolDownShoot = cannon().latencies; }
    // The children of m_FireTransformShell are the fire points. Index 0 is where a single shell
    // starts; the split test uses 1 to 3 for the three half-size shells.
    Transform& muzzle(int i) { return *cannon().m_FireTransformShell->child(i); }
};

TEST_F(Cannon, HeldFireButtonShootsAtOnceThenOncePerWaitTime) {
    struct Case {
        int type;
        bool quickReload;
        float wait;
    };
    // Quick reload halves the wait, for example 1.5 s to 0.75 s for type 2. The waits are binary
    // fractions, so the table holds them exactly.
    const Case cases[] = {{0, false, 0.5f}, {0, true, 0.25f}, {2, false, 1.5f}, {2, true, 0.75f},
                          {3, false, 1.0f}, {5, false, 0.75f}, {5, true, 0.375f}};
    for (const Case& c : cases) {
        restart();
        // This static is the quick reload switch, not the cannon's own latencies, which is a time.
        // It is set before player() so that it holds from the tank's first frame.
        GeneralScript::latencies = c.quickReload;
        player(c.type);
        const std::string sound = kCannonSounds[c.type];
        touchFireButton(true);
        frames(1);
        EXPECT_EQ(audioLog().playCount(sound), 1) << "the first shot leaves at once, type " << c.type;
        // With the frame above, the button is held for 120 frames, two seconds.
        frames(119);
        touchFireButton(false);
        frames(1);
        const int shots = audioLog().playCount(sound);
        // Shots at 0, w, 2w, ... within two seconds; a sum of frame times may land one frame late.
        const int most = 1 + static_cast<int>(std::floor((2.0f - 1.0f / 60) / c.wait + 1e-4f));
        // The frame taken off the two seconds excludes a shot due exactly at their end. A wait of
        // 0.5 s gives floor(3.97) + 1 = 4 shots and 1.5 s gives floor(1.32) + 1 = 2; one fewer is
        // accepted for a late frame.
        EXPECT_GE(shots, most - 1) << "type " << c.type << " quick " << c.quickReload;
        EXPECT_LE(shots, most) << "type " << c.type << " quick " << c.quickReload;
        // Two seconds are longer than the longest wait in the table, so a shot that ignored the
        // release would show up here.
        frames(120);
        EXPECT_EQ(audioLog().playCount(sound), shots) << "released: no more shots";
    }
}

TEST_F(Cannon, ReloadShowsOnTheFireButtonsFirstChild) {
    player(0);
    Image* fill = fireButton->transform().child(0)->gameObject().getComponent<Image>();
    cannon().Shooting();
    frames(15);
    // 15 frames are 0.25 s of a 0.5 s reload, so the image is half full. One frame adds about
    // 0.033, which the tolerance of 0.04 just covers.
    EXPECT_NEAR(fill->fillAmount(), 15.0f / 60 / 0.5f, 0.04f);
    // 45 frames are 0.75 s, well past the reload, so the fill has to stop at 1 and not run on to
    // 1.5.
    frames(30);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

TEST_F(Cannon, VolleyEveryThirdShotCarriesOverADisable) {
    player(7);
    std::vector<int> perShot;
    GameObject& turret = cannon().gameObject();
    for (int shot = 0; shot < 6; ++shot) {
        // The switch falls right after the first volley, before the fourth shot. The second half
        // must still run 1, 1, 5.
        if (shot == 3) {  // between rounds: the cannon is switched off and on again
            turret.setActive(false);
            turret.setActive(true);
        }
        // The 30 frames between shots are there to clear the shells, not to wait for the reload,
        // so the counter is filled by hand.
        ready();
        // Counting before and after makes the entry this shot's own shells, whatever is still in
        // flight.
        const int before = shellsInFlight();
        cannon().Shooting();
        perShot.push_back(shellsInFlight() - before);
        frames(30);  // every shell bursts or ends its range
    }
    EXPECT_EQ(perShot, (std::vector<int>{1, 1, 5, 1, 1, 5}));
}

// The turret leaves the tank's hierarchy at start, so it stays active when the tank is switched off
// (it died, or the round ended): it must not stay behind firing "ShellPlayer" shells.
TEST_F(Cannon, InactiveTankParksItsTurretAndSilencesItsCannonUntilItComesBackReady) {
    GameObject* tank = player(0, {4, 0, 6});
    // The turret is no child of the tank, so it needs frames to follow it to x = 4.
    frames(2);
    Transform& turret = cannon().transform();
    ASSERT_NEAR(turret.position().x, 4.0f, 1e-3f);
    cannon().Shooting();  // the reload now runs
    frames(5);
    // The later checks compare with this count, so that the shot above is not mistaken for one
    // fired while the tank was off.
    const int played = audioLog().playCount("BulletNormal");

    tank->setActive(false);
    frames(1);
    EXPECT_NEAR(turret.position().x, 999.0f, 1e-3f) << "parked with its tank";
    EXPECT_NEAR(turret.position().z, 999.0f, 1e-3f);
    // The button is held for 90 frames, 1.5 s or three reloads of type 0, so a cannon that ignored
    // its tank's state would have fired.
    touchFireButton(true);
    frames(90);  // a held button and the reload time passing
    touchFireButton(false);
    frames(1);
    EXPECT_EQ(shellsInFlight(), 0);
    EXPECT_EQ(audioLog().playCount("BulletNormal"), played) << "a dead tank's cannon is silent";

    tank->setActive(true);
    // The counter is emptied after the activation and no frame runs before Shooting(). A full
    // counter therefore can't be what lets the shot out; it has to be the activation itself.
    cannon().currentCoolDownShoot = 0;  // mid-reload when the tank went away
    cannon().Shooting();
    EXPECT_EQ(audioLog().playCount("BulletNormal"), played + 1) << "the tank's activation makes its cannon ready";
    frames(1);
    EXPECT_NEAR(turret.position().x, 4.0f, 1e-3f) << "back on its tank";
}

TEST_F(Cannon, SplitShellBecomesThreeHalfSizeShellsFromTheTank) {
    player(6);
    // The test needs muzzle 0 for the first shell and muzzles 1 to 3 for the split ones, so the
    // count is checked before they are used.
    ASSERT_EQ(cannon().m_FireTransformShell->childCount(), PlayerTankTemplate::muzzleCount(6));
    cannon().Shooting();
    Rigidbody* first = cannon().shellCase8.get();
    ASSERT_NE(first, nullptr);
    // Taken as a Ref because the split destroys this shell, and the loop and the checks below have
    // to notice that.
    const Ref<GameObject> firstShell = &first->gameObject();
    // The burst has to be found while it is still under the shell; after the split it hangs under
    // no parent and could not be reached this way.
    Ref<ParticleSystem> burst = firstShell->getComponentInChildren<ParticleSystem>(true);
    const Ref<Transform> tank = cannon().itTank;
    int frame = 0;
    std::vector<GameObject*> split;
    // The loop ends on the very frame in which the new shells appear. They are compared with their
    // muzzles below, and one more frame would already have moved them.
    for (; frame < 60 && split.empty(); ++frame) {
        // The distance from tank to shell is read before the frame, because the shell may be gone
        // after it.
        const float reach = glm::distance(tank->position(), firstShell->transform().position());
        frames(1);
        for (GameObject* s : shells())
            if (s != firstShell.get()) split.push_back(s);
        if (split.empty()) {
            // At 24 units a second a shell covers 0.4 units in a frame, so the slack of 0.5 allows
            // a little more than one frame beyond the split distance.
            EXPECT_LT(reach, CannonRoutines::kSplitDistance + 0.5f) << "it should have split by now";
        }
    }
    ASSERT_EQ(split.size(), 3u);
    EXPECT_FALSE(firstShell) << "the first shell is gone";
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->transform().parent(), nullptr) << "the burst stays where the first shell was";
    EXPECT_TRUE(burst->isPlaying());
    for (size_t i = 0; i < split.size(); ++i) {
        EXPECT_NEAR(split[i]->transform().localScale().x, 0.5f, 1e-5f);
        // Shell i starts at muzzle i + 1, so the new shells leave from the tank's fire points and
        // not from the place where the first shell vanished.
        EXPECT_NEAR(glm::distance(split[i]->transform().position(), muzzle(static_cast<int>(i) + 1).position()), 0.0f, 1e-3f);
        EXPECT_TRUE(split[i]->compareTag("ShellPlayer"));
        const glm::vec3 v = split[i]->getComponent<Rigidbody>()->velocity();
        EXPECT_NEAR(glm::length(v), 24.0f, 1e-3f);
    }
}

TEST_F(Cannon, SplitShellThatHitsEarlyNeverSplits) {
    player(6);
    // A wall four units ahead of the muzzle.
    GameObject* wall = engine->createObject("Wall");
    // The box is half a unit thick, so its near face is 3.75 units from the muzzle.
    wall->transform().setPosition(muzzle(0).position() + glm::vec3(0, 0, 4));
    wall->addComponent<BoxCollider>()->setSize({6, 4, 0.5f});
    cannon().Shooting();
    ASSERT_TRUE(cannon().shellCase8);
    // One second is as long as the split test above allows for a split, so three new shells would
    // have had time to appear.
    frames(60);
    EXPECT_FALSE(cannon().shellCase8);
    EXPECT_EQ(shellsInFlight(), 0);
    EXPECT_FALSE(cannon().checkShoot);
}

TEST_F(Cannon, HomingShellSteersToItsTargetOrFliesStraight) {
    for (bool withTarget : {false, true}) {
        restart();
        player(8);
        GameObject* c = competitor(1, {8, 0, 14});
        // An inactive competitor is no target, so this pass covers the shell without one.
        if (!withTarget) c->setActive(false);
        // The frame lets the turret look for its nearest target before the shot.
        frames(1);
        cannon().Shooting();
        GameObject* shell = cannon().shellCase9.get();
        ASSERT_NE(shell, nullptr);
        frames(12);  // 0.2 s: past the straight first three units, short of the target
        ASSERT_TRUE(cannon().shellCase9) << "target " << withTarget;
        const glm::vec3 v = shell->getComponent<Rigidbody>()->velocity();
        // Steering changes the direction but not the speed: 36 units a second with or without a
        // target, about 7 units in these 12 frames.
        EXPECT_NEAR(glm::length(v), 36.0f, 1e-2f);
        const glm::vec3 heading = glm::normalize(v);
        if (withTarget) {
            const glm::vec3 toTarget = glm::normalize(c->transform().position() - shell->transform().position());
            // Turning at its slow rate: already nearer the competitor's bearing than straight ahead.
            EXPECT_GT(glm::dot(heading, toTarget), glm::dot(glm::vec3(0, 0, 1), toTarget)) << "steered";
            // A fixed minimum next to the comparison above: an x of 0.15 is a turn of nearly 9
            // degrees, so a tiny lean does not pass.
            EXPECT_GT(heading.x, 0.15f);
        } else {
            EXPECT_NEAR(glm::dot(heading, glm::vec3(0, 0, 1)), 1.0f, 1e-5f) << "straight ahead of the turret";
            EXPECT_NEAR(shell->transform().position().x, muzzle(0).position().x, 1e-3f);
        }
    }
}

TEST_F(Cannon, EverySoundStoppedInTheMenuBattlePlayedOnlyWithSoundOn) {
    struct Case {
        int mode;
        bool soundOn;
        int plays, stops;
    };
    for (int type = 0; type < TankShooting::kBulletTypes; ++type) {
        restart();
        player(type);
        const std::string sound = kCannonSounds[type];
        // Mode 0 stops the sound even with sound on. In mode 1 the switch decides, and sound off
        // means neither a play nor a stop.
        for (const Case& c : {Case{0, true, 0, 1}, Case{1, false, 0, 0}, Case{1, true, 1, 0}}) {
            GeneralScript::modePlayer = c.mode;
            GeneralScript::onOffSound = c.soundOn;
            // One cannon serves all three rows, so the log is emptied to make each count belong to
            // its row.
            audioLog().clearLog();
            // Called directly instead of through Shooting(), so the rows follow each other without
            // waiting for a reload.
            cannon().SwitchBullet(type);
            EXPECT_EQ(audioLog().playCount(sound), c.plays) << sound << " mode " << c.mode;
            EXPECT_EQ(audioLog().stopCount(sound), c.stops) << sound << " mode " << c.mode;
        }
    }
}

TEST_F(Cannon, UnknownTypeFiresNothingButSpendsTheReload) {
    player(0);
    // The tank is built as type 0 and renumbered afterwards, so the cannon is complete and just
    // the choice of shell finds no match. The counter still drops to 0 as after a real shot.
    cannon().idTank = 12;
    cannon().Shooting();
    EXPECT_EQ(cannon().currentCoolDownShoot, 0.0f);
    EXPECT_EQ(shellsInFlight(), 0);
}

// Turns each effect class into a plain function of the same signature, so that a table row can
// hold its own check as a pointer.
template <class Fx>
bool carries(GameObject& shell) {
    return shell.getComponent<Fx>() != nullptr;
}

// Each type's first shot: how many shells leave, how fast, and with which effect component.
TEST_F(Cannon, EachTypesFirstShotLeavesItsShellsAtItsMuzzleSpeed) {
    struct Case {
        int type;
        int shells;
        float speed;
        bool (*carriesEffect)(GameObject&);
    };
    // Type and effect numbers do not run in step: type 1 carries FxBullet6 and type 3 carries
    // FxBullet8. Type 2 fires five shells at 17, and each shell of a volley is checked for speed,
    // tag and effect.
    const Case cases[] = {{0, 1, 30, carries<FxBullet1>}, {1, 1, 20, carries<FxBullet6>}, {2, 5, 17, carries<FxBullet2>},
                          {3, 1, 24, carries<FxBullet8>}, {4, 3, 15, carries<FxBullet4>}, {5, 3, 26, carries<FxBullet5>},
                          {6, 1, 24, carries<FxBullet9>}, {7, 1, 30, carries<FxBullet7>},
                          {8, 1, 0, carries<FxBullet10>}};  // the homing shell is steered from the next frame
    for (const Case& c : cases) {
        restart();
        player(c.type);
        cannon().Shooting();
        // The shells are read without running a frame, so the speeds are those given at the
        // muzzle.
        const std::vector<GameObject*> out = shells();
        ASSERT_EQ(out.size(), static_cast<size_t>(c.shells)) << "type " << c.type;
        for (GameObject* s : out) {
            EXPECT_TRUE(c.carriesEffect(*s)) << "type " << c.type;
            EXPECT_TRUE(s->compareTag("ShellPlayer")) << "type " << c.type;
            EXPECT_NEAR(glm::length(s->getComponent<Rigidbody>()->velocity()), c.speed, 1e-3f) << "type " << c.type;
        }
    }
}

// The split shells are half size whatever size the template gives a shell.
TEST_F(Cannon, SplitShellsAreHalfSizeInEveryAxis) {
    player(6);
    // The copy keeps the cannon's own prefab. The replacement builds it first and then gives the
    // root three different scales, so an axis taken from the template would show. Multiplying by a
    // half would give 0.4, 0.45 and 0.35 where 0.5 is expected each time.
    const Prefab original = cannon().currentBullet;
    cannon().currentBullet = Prefab(original.name(), [original](GameObject& root) {
        original.build(root);
        root.transform().setLocalScale({0.8f, 0.9f, 0.7f});
    });
    cannon().Shooting();
    ASSERT_NE(cannon().shellCase8.get(), nullptr);
    // The first shell keeps the altered scale, so it has to be told apart from the split ones.
    const Ref<GameObject> firstShell = &cannon().shellCase8->gameObject();
    std::vector<GameObject*> split;
    for (int frame = 0; frame < 60 && split.empty(); ++frame) {
        frames(1);
        for (GameObject* s : shells())
            if (s != firstShell.get()) split.push_back(s);
    }
    ASSERT_EQ(split.size(), 3u);
    for (GameObject* s : split) {
        const glm::vec3 scale = s->transform().localScale();
        EXPECT_NEAR(scale.x, 0.5f, 1e-5f);
        EXPECT_NEAR(scale.y, 0.5f, 1e-5f);
        EXPECT_NEAR(scale.z, 0.5f, 1e-5f);
    }
}

TEST_F(Cannon, HeldStickFireButtonShootsPerReloadAndStopsOnRelease) {
    player(0);
    DynamicBtnShoot* button = engine->createObject("FireStick")->addComponent<DynamicBtnShoot>();
    EXPECT_EQ(DynamicBtnShoot::Instance(), button);
    int releases = 0;
    // The listener counts releases through a reference to the local variable; the press and the
    // drag must not raise it.
    button->ActiveSkill.addListener([&] { ++releases; });
    PointerEventData e;
    e.position = {900, 200};
    button->onPointerDown(e);
    EXPECT_TRUE(button->check);
    frames(1);
    EXPECT_EQ(audioLog().playCount("BulletNormal"), 1) << "held: the first shot leaves at once";
    e.position = {950, 200};
    button->onDrag(e);
    // The pointer moved 50 to the right of the press point, which reads as the unit direction (1,
    // 0).
    EXPECT_EQ(button->GetInputDirection(), glm::vec2(1, 0)) << "the drag is recorded";
    // 45 frames held are 0.75 s: shots fall at 0 and 0.5 s, and the third would be due at 1.0 s.
    frames(44);  // three quarters of a second held
    EXPECT_EQ(audioLog().playCount("BulletNormal"), 2) << "once per half second";
    button->onPointerUp(e);
    EXPECT_FALSE(button->check);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(button->GetInputDirection(), glm::vec2(0.0f));
    // One second is two reloads, enough for a cannon still firing to be heard.
    frames(60);
    EXPECT_EQ(audioLog().playCount("BulletNormal"), 2) << "released: no more shots";
}

TEST_F(Cannon, BeamHangsOnTheFirePointsAndStaysOnMuzzleZero) {
    GameObject* tank = player(9);
    cannon().Shooting();
    // The beam is kept in shellInstanceLaser and hangs under the fire points, which is why
    // shellsInFlight() stays 0 below.
    Transform* beam = cannon().shellInstanceLaser.get();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->parent(), cannon().m_FireTransformShell.get()) << "it turns with the turret";
    EXPECT_TRUE(beam->gameObject().compareTag("ShellPlayer"));
    FxBullet3* fx = beam->gameObject().getComponent<FxBullet3>();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->isPlayer);
    EXPECT_EQ(fx->idTank, 9);
    EXPECT_EQ(shellsInFlight(), 0) << "nothing goes under the effects container";
    // After the tank moves, a single frame has to bring both the turret and the beam along; the
    // comparison is with the muzzle's new position.
    tank->transform().setPosition({5, 0, -3});
    frames(1);
    // The Ref is checked first, because the raw beam pointer may be used only while the beam still
    // exists.
    ASSERT_TRUE(cannon().shellInstanceLaser);
    EXPECT_NEAR(glm::distance(beam->position(), muzzle(0).position()), 0.0f, 1e-3f);
}

} // namespace
} // namespace ta::testing
