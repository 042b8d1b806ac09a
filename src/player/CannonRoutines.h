// The fire routines of the ten bullet types, the shells they launch and the shells they steer
// afterwards, written once for the player's cannon and the competitors' cannons. Each cannon keeps
// the fields and operation names its rules give it (Fire0..Fire9, RotateTowards, the tracked
// shells) and supplies what differs: how it marks a shell, how it plays a sound, how fast its
// homing shells fly (kHomingFactor times speedBullet) and its turning rule.
#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "combat/TargetChoice.h"
#include "platform/Engine.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerShell.h"
#include "projectiles/BurstEffects.h"
#include "projectiles/ShotBy.h"
#include "state/BattleSeam.h"

namespace ta {

class CannonRoutines {
public:
    static constexpr int kVolleyBeat = 3;  // every third shot of type 7 is a volley
    static constexpr int kVolleyShells = 5;
    static constexpr int kTripleShells = 3;
    static constexpr float kVolleyFactor = 1.8f;
    static constexpr float kSplitDistance = 7.0f;  // type 6 splits this far from the tank
    static constexpr float kSplitScale = 0.5f;
    static constexpr float kSplitFactor = 2.0f;
    static constexpr float kHomingFreeFlight = 3.0f;  // type 8 flies straight this far first
    static constexpr float kHomingTurnRate = 2.0f;

    // The routine of bullet type `type` with its speed factor; an unknown type fires nothing.
    template <class Cannon>
    static void fireBulletType(Cannon& c, int type) {
        switch (type) {
        case 0: c.Fire0(2); break;
        case 1: c.Fire5(2); break;
        case 2: c.Fire1(1.7f); break;
        case 3: c.Fire7(2); break;
        case 4: c.Fire3(); break;
        case 5: c.Fire4(2); break;
        case 6: c.Fire8(2); break;
        case 7:
            c.Fire6(2);
            ++c.timeShoot;  // the volley counts its beats
            break;
        case 8: c.Fire9(); break;
        case 9: c.Fire2(); break;
        default: break;
        }
    }

    // --- the routines Fire0 to Fire9 of both cannons; `factor` is the routine's speed factor ---
    template <class Cannon>
    static void fire0(Cannon& c, float factor) { single(c, "BulletNormal", factor); }
    template <class Cannon>
    static void fire1(Cannon& c, float factor) { spread(c, "Bulletx5", kVolleyShells, factor); }
    template <class Cannon>
    static void fire2(Cannon& c) { beam(c); }
    template <class Cannon>
    static void fire3(Cannon& c) { spread(c, "BulletBomb", kTripleShells, 1); }
    template <class Cannon>
    static void fire4(Cannon& c, float factor) { spread(c, "BulletLienThanh", kTripleShells, factor); }
    template <class Cannon>
    static void fire5(Cannon& c, float factor) { single(c, "BulletCrane", factor); }
    template <class Cannon>
    static void fire6(Cannon& c, float factor) { threeBeat(c, factor); }
    template <class Cannon>
    static void fire7(Cannon& c, float factor) { single(c, "BulletPhao", factor); }
    template <class Cannon>
    static void fire8(Cannon& c, float factor) { split(c, factor); }
    template <class Cannon>
    static void fire9(Cannon& c) { homing(c); }

    // --- every frame ---
    // The beam stays on muzzle 0.
    template <class Cannon>
    static void followBeam(Cannon& c) {
        Transform* laser = c.shellInstanceLaser.get();
        Transform* m = muzzle(c, 0);
        if (laser && m) laser->setPosition(m->position());
    }
    // The split shell splits once it is far enough from the tank.
    template <class Cannon>
    static void checkSplit(Cannon& c) {
        Rigidbody* first = c.shellCase8.get();
        if (!first || !c.itTank) return;
        if (glm::distance(c.itTank->position(), first->transform().position()) < kSplitDistance) return;
        c.checkShoot = true;
        c.Fire8(kSplitFactor);
    }
    // The homing shell flies straight along the turret for its first units, then turns towards
    // its target; without a target it keeps the velocity it has.
    template <class Cannon>
    static void steerHomingShell(Cannon& c) {
        GameObject* shell = c.shellCase9.get();
        if (!shell || !c.itTank) return;
        Rigidbody* body = shell->getComponent<Rigidbody>();
        if (!body) return;
        const float speed = c.speedBullet * Cannon::kHomingFactor;
        if (glm::distance(c.itTank->position(), shell->transform().position()) < kHomingFreeFlight) {
            body->setVelocity(c.transform().forward() * speed);
        } else if (Transform* target = c.tankNear.get()) {
            c.RotateTowards(*target, shell->transform(), kHomingTurnRate);
            body->setVelocity(shell->transform().forward() * speed);
        }
    }

private:
    // One shell at muzzle 0.
    template <class Cannon>
    static void single(Cannon& c, const char* sound, float factor) {
        c.playSound(sound);
        shoot(c, 0, factor);
    }
    // One shell at each of muzzles 0 to `count` - 1 at once.
    template <class Cannon>
    static void spread(Cannon& c, const char* sound, int count, float factor) {
        c.playSound(sound);
        for (int i = 0; i < count; ++i) shoot(c, i, factor);
    }
    // Type 7: single, single, a volley of five, by the cannon's beat counter (which the caller
    // steps after the shot).
    template <class Cannon>
    static void threeBeat(Cannon& c, float factor) {
        c.playSound("Bullet3Timesx3");
        if (c.timeShoot < kVolleyBeat) {
            shoot(c, 0, factor);
        } else {
            for (int i = 0; i < kVolleyShells; ++i) shoot(c, i, kVolleyFactor);
        }
        if (c.timeShoot > kVolleyBeat - 1) c.timeShoot = 0;
    }
    // Type 6: the first shell, or (with checkShoot set) its split into three half-size shells
    // that leave from the tank's muzzles 1 to 3.
    template <class Cannon>
    static void split(Cannon& c, float factor) {
        if (!c.checkShoot) {
            c.playSound("Bullet1x3");
            GameObject* first = shoot(c, 0, factor);
            // A new first shell replaces the one in flight, which then never splits.
            c.shellCase8 = first ? first->getComponent<Rigidbody>() : nullptr;
            return;
        }
        c.checkShoot = false;
        burstFirstShell(c);
        for (int i = 1; i <= kTripleShells; ++i) shoot(c, i, factor, kSplitScale);
    }
    // Type 8: a shell without launch velocity, steered towards the nearest other tank.
    template <class Cannon>
    static void homing(Cannon& c) {
        c.playSound("BulletDuoi");
        const TargetChoice choice =
            c.itTank ? TargetChoice::nearest(BattleSeam::currentTargetList(), c.itTank->position(), c.itTank.get())
                     : TargetChoice{};
        c.tankNear = choice.target;
        c.distaceTarget = choice.distance;
        // A new homing shot replaces the one in flight, which is no longer steered.
        c.shellCase9 = shoot(c, 0, 0);
    }
    // Type 9: a beam on muzzle 0, under the fire-point group so that it turns with the turret.
    template <class Cannon>
    static void beam(Cannon& c) {
        c.playSound("BulletLaser");
        Transform* m = muzzle(c, 0);
        if (!m || !c.currentBullet) return;
        GameObject* laser = create(c, *m, c.m_FireTransformShell.get(), std::nullopt);
        c.shellInstanceLaser = &laser->transform();
    }

    template <class Cannon>
    static Transform* muzzle(const Cannon& c, int index) {
        Transform* group = c.m_FireTransformShell.get();
        return group ? group->child(index) : nullptr;
    }
    // A copy of the bullet template at `at`, marked by the cannon, given the uniform `scale` (if
    // any, in place of the template's own), placed under `parent`.
    template <class Cannon>
    static GameObject* create(Cannon& c, Transform& at, Transform* parent, std::optional<float> scale) {
        GameObject* shell = c.engine().instantiate(c.currentBullet, at.position(), at.rotation());
        c.markShell(*shell);
        ShotBy::mark(*shell, c.itTank.get());
        if (scale) shell->transform().setLocalScale(glm::vec3(*scale));
        if (parent) shell->transform().setParent(parent);
        return shell;
    }
    // One shell at muzzle `index`, under the effects container, launched along the muzzle at the
    // launch force times `factor` (no velocity for a factor of 0). Null without muzzle or template.
    template <class Cannon>
    static GameObject* shoot(Cannon& c, int index, float factor, std::optional<float> scale = std::nullopt) {
        Transform* m = muzzle(c, index);
        if (!m || !c.currentBullet) return nullptr;
        GameObject* shell = create(c, *m, c.assetsNT ? &c.assetsNT->transform() : nullptr, scale);
        if (factor != 0)
            if (Rigidbody* body = shell->getComponent<Rigidbody>())
                body->setVelocity(m->forward() * c.m_CurrentLaunchForce * factor);
        return shell;
    }
    // The first shell's burst plays where the shell was, after the shell itself is gone.
    template <class Cannon>
    static void burstFirstShell(Cannon& c) {
        Rigidbody* first = c.shellCase8.get();
        c.shellCase8 = nullptr;
        if (!first) return;
        GameObject& shell = first->gameObject();
        ParticleSystem* particles = PlayerShell::explosionParticles(shell);
        if (particles && &particles->gameObject() != &shell) BurstEffects::releaseParticles(particles, nullptr);
        c.engine().destroy(&shell);
    }
};

} // namespace ta
