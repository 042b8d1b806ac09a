// The skill shots, written once for the player's cannon and the competitors' cannons: each shot's
// launch from the cannon's skill fire-point groups, and the follow-ups that steer what is in
// flight (the 3x9 split, the homing rockets, the bomber plane, the light beam's charge). Each
// cannon keeps the fields its rules name (skillShootTransform, launchFTSkill, the tracked shells)
// and supplies what differs: the tag its skill shells carry (kShellTag, none to keep the
// templates' own), how it plays a sound, its turning rule, and where the templates are kept
// (skillKit(): the player's cannon its own fields, each competitor its own kit).
#pragma once
#include <array>

#include <glm/glm.hpp>

#include "combat/TargetChoice.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "player/Skill11.h"
#include "player/Skill14.h"
#include "player/Skill18.h"
#include "player/Skill19.h"
#include "player/SkillBlastShells.h"
#include "projectiles/BurstEffects.h"
#include "projectiles/ShotBy.h"
#include "state/BattleSeam.h"

namespace ta {

// Where a 3x9 shot stands after the cannon's follow-up of this frame.
enum class Stage3x9 { Idle, Flying, Split, Lost };

class SkillShots {
public:
    // The skill fire-point groups, one per shot; the index is also the launchFTSkill entry.
    static constexpr int kBrokenTerrainGroup = 0;
    static constexpr int kParallelGroup = 1;
    static constexpr int k3x9Group = 2;
    static constexpr int kHighRangeGroup = 3;
    static constexpr int kChasingGroup = 4;
    static constexpr int kTeleportGroup = 5;
    static constexpr int kBounceGroup = 6;
    static constexpr int kPlaneGroup = 7;
    static constexpr int kFireCrackerGroup = 8;
    static constexpr int kBombSmallGroup = 9;
    static constexpr int kPushGroup = 10;
    static constexpr int kBloodGroup = 11;
    static constexpr int kLightGroup = 12;
    static constexpr int kLatenciesGroup = 13;
    static constexpr int kGroups = 14;

    // The speed factor of the skill shots the cannons dispatch; the terrain breaker's is its own.
    static constexpr float kSkillFactor = 1.8f;
    static constexpr float kBrokenTerrainFactor = 2.0f;

    static constexpr int kParallelMuzzles = 2;
    static constexpr int k3x9FirstStage = 3;    // muzzles 0 to 2
    static constexpr int k3x9SecondStage = 9;   // muzzles 3 to 11
    static constexpr float k3x9SplitDistance = 6.0f;
    static constexpr float kRocketFreeFlight = 3.0f;  // a rocket flies straight this far first
    static constexpr float kRocketTurnRate = 2.0f;
    static constexpr float kPlaneSpeed = 15.0f;
    // The plane starts this far to the side and up from its group; launchFTSkill entry 7 is its depth.
    static constexpr float kPlaneSide = 2.41f, kPlaneHeight = 1.4f;
    static constexpr float kLightChargeSeconds = 2.0f;
    static constexpr float kLatenciesScale = 0.3f;

    // --- launches ---
    // The terrain breaker: one untagged shell at group 0.
    template <class Cannon>
    static void brokenTerrain(Cannon& c, float factor) {
        c.playSound("SBrokenTerrainBullet");
        if (auto* kit = c.skillKit()) shell(c, kit->prefabBrokenTerrainBullet, kBrokenTerrainGroup, 0, factor, false);
    }
    // Two shells side by side, each along its own muzzle.
    template <class Cannon>
    static void parallel(Cannon& c, float factor) {
        c.playSound("SParallelBullet");
        if (auto* kit = c.skillKit())
            for (int i = 0; i < kParallelMuzzles; ++i) shell(c, kit->prefabParallelBullet, kParallelGroup, i, factor, true);
    }
    // The 3x9 shot: with checkShoot3x9 clear its first stage, three shells at muzzles 0 to 2 at the
    // group's own speed; with it set the split: the three burst where they are and nine leave the
    // tank's muzzles 3 to 11 at `factor` times that speed.
    template <class Cannon>
    static void bullet3x9(Cannon& c, float factor) {
        auto* kit = c.skillKit();
        const std::array<Ref<Rigidbody>*, k3x9FirstStage> first{&c.shellSkill3x91, &c.shellSkill3x92, &c.shellSkill3x93};
        if (!c.checkShoot3x9) {
            c.playSound("S3x9Bullet");
            for (int i = 0; i < k3x9FirstStage; ++i) {
                GameObject* s = kit ? shell(c, kit->prefab3x9Bullet, k3x9Group, i, 1.0f, true) : nullptr;
                *first[static_cast<size_t>(i)] = s ? s->getComponent<Rigidbody>() : nullptr;
            }
            c.shot3x9InFlight = true;
            return;
        }
        c.checkShoot3x9 = false;
        c.shot3x9InFlight = false;
        for (Ref<Rigidbody>* slot : first) {
            burstInPlace(c, slot->get());
            *slot = nullptr;
        }
        if (!kit) return;
        for (int i = 0; i < k3x9SecondStage; ++i)
            shell(c, kit->prefab3x9Bullet, k3x9Group, k3x9FirstStage + i, factor, true);
    }
    // One shell of the long-range triple, counted in checkTimesHRB.
    template <class Cannon>
    static void highRange(Cannon& c, float factor) {
        ++c.checkTimesHRB;
        c.playSound("SBombHRange");
        if (auto* kit = c.skillKit()) shell(c, kit->prefabHighRangeBullet, kHighRangeGroup, 0, factor, true);
    }
    // One homing rocket of the pair, aimed at the nearest other tank of the moment; the two rockets
    // of one use fill the two rocket slots.
    template <class Cannon>
    static void chasingRocket(Cannon& c) {
        c.playSound("SRocketChasing");
        Log::debug("skills", "run skill chasing bullet ---- ");
        const TargetChoice choice =
            c.itTank ? TargetChoice::nearest(BattleSeam::currentTargetList(), c.itTank->position(), c.itTank.get())
                     : TargetChoice{};
        c.tankNearTCBSkill = choice.target;
        c.distaceTargetSkill = choice.distance;
        auto* kit = c.skillKit();
        GameObject* rocket = kit ? shell(c, kit->prefabBombChasing, kChasingGroup, 0, 0.0f, true) : nullptr;
        if (c.checkBomdChasing) c.shellTCBSkill2 = rocket;
        else c.shellTCBSkill1 = rocket;
        c.checkBomdChasing = !c.checkBomdChasing;
    }
    // The teleport shell, untagged, that takes its tank along, and the effect where it left.
    template <class Cannon>
    static void teleport(Cannon& c, float factor) {
        c.playSound("STelePort");
        auto* kit = c.skillKit();
        if (!kit) return;
        if (GameObject* s = shell(c, kit->prefabTeleBullet, kTeleportGroup, 0, factor, false))
            if (auto* tele = s->getComponent<Skill11>()) tele->itTank = c.itTank;
        if (Transform* m = muzzle(c, kTeleportGroup, 0); m && kit->prefabEffStartTele)
            c.engine().instantiate(kit->prefabEffStartTele, m->position(), m->rotation());
    }
    // The bouncing bomb, at the group's own speed.
    template <class Cannon>
    static void bounce(Cannon& c) {
        c.playSound("SBigBomb");
        if (auto* kit = c.skillKit()) shell(c, kit->prefabBounceBomb, kBounceGroup, 0, 1.0f, true);
    }
    // The bomber plane, untagged, from its offset beside and behind the group; its bombs carry the
    // cannon's tag. dispatch's flyPlane moves it.
    template <class Cannon>
    static void bombPlane(Cannon& c) {
        c.positionSetDistance = {kPlaneSide, kPlaneHeight, c.launchFTSkill[kPlaneGroup]};
        Transform* m = muzzle(c, kPlaneGroup, 0);
        auto* kit = c.skillKit();
        if (!m || !kit || !kit->prefabPlane) return;
        m->setLocalPosition(c.positionSetDistance);
        GameObject* plane = c.engine().instantiate(kit->prefabPlane, m->position(), m->rotation());
        if (c.assetsNT) plane->transform().setParent(&c.assetsNT->transform());
        c.bombPlanexxx = &plane->transform();
        ShotBy::mark(*plane, c.itTank.get());
        if (auto* bomber = plane->getComponent<Skill14>()) bomber->bombTag = Cannon::kShellTag ? Cannon::kShellTag : "";
    }
    template <class Cannon>
    static void fireCracker(Cannon& c, float factor) {
        c.playSound("SFireCracker");
        if (auto* kit = c.skillKit()) shell(c, kit->prefabFireCracker, kFireCrackerGroup, 0, factor, true);
    }
    template <class Cannon>
    static void bombSmall(Cannon& c, float factor) {
        c.playSound("SBombSmall");
        if (auto* kit = c.skillKit()) shell(c, kit->prefabBombSmall, kBombSmallGroup, 0, factor, true);
    }
    template <class Cannon>
    static void push(Cannon& c, float factor) {
        c.playSound("SPushBullet");
        if (auto* kit = c.skillKit()) shell(c, kit->prefabPushBullet, kPushGroup, 0, factor, true);
    }
    // The blood shell, which heals the tank that fired it.
    template <class Cannon>
    static void blood(Cannon& c, float factor) {
        c.playSound("SBloodBullet");
        auto* kit = c.skillKit();
        if (!kit) return;
        if (GameObject* s = shell(c, kit->prefabBloodBullet, kBloodGroup, 0, factor, true))
            if (auto* b = s->getComponent<Skill18>()) b->targetTransform = c.itTank;
    }
    // The light beam's charge on the turret; chargeLightBeam fires the beam two seconds later.
    template <class Cannon>
    static void lightCharge(Cannon& c) {
        c.playSound("SLightBullet");
        Transform* m = muzzle(c, kLightGroup, 0);
        auto* kit = c.skillKit();
        if (!m || !kit || !kit->prefabFxSkLightBullet) return;
        GameObject* charge = c.engine().instantiate(kit->prefabFxSkLightBullet, m->position(), m->rotation());
        tag(charge, Cannon::kShellTag);
        charge->transform().setParent(&c.transform());
        c.fxLightBullet = &charge->transform();
        c.timeLightBullet = 0;
    }
    // The quick-reload effect on the turret.
    template <class Cannon>
    static void latencies(Cannon& c) {
        auto* kit = c.skillKit();
        if (!kit || !kit->prefabLatencies) return;
        Transform* m = muzzle(c, kLatenciesGroup, 0);
        Transform* at = m ? m : &c.transform();
        GameObject* effect = c.engine().instantiate(kit->prefabLatencies, at->position(), at->rotation());
        effect->transform().setParent(&c.transform());
        effect->transform().setLocalScale(glm::vec3(kLatenciesScale));
    }

    // --- every frame ---
    // The plane flies straight on along its own forward direction.
    template <class Cannon>
    static void flyPlane(Cannon& c) {
        if (Transform* plane = c.bombPlanexxx.get())
            plane->setPosition(plane->position() + plane->forward() * (Time::deltaTime() * kPlaneSpeed));
    }
    // The 3x9 first stage splits once its first shell is 6 units from splitOrigin, or in the frame
    // its life would end (at its speed it seldom gets that far); a stage that lost a shell is
    // over. The split itself is the cannon's SkillBullet3x9, which also lowers its flag.
    template <class Cannon>
    static Stage3x9 follow3x9(Cannon& c) {
        if (!c.shot3x9InFlight) return Stage3x9::Idle;
        const std::array<Rigidbody*, k3x9FirstStage> first{c.shellSkill3x91.get(), c.shellSkill3x92.get(),
                                                           c.shellSkill3x93.get()};
        for (Rigidbody* s : first) {
            if (s && !s->gameObject().destroyPending()) continue;
            c.shot3x9InFlight = false;
            c.shellSkill3x91 = c.shellSkill3x92 = c.shellSkill3x93 = nullptr;
            return Stage3x9::Lost;
        }
        const Skill8* lead = first[0]->getComponent<Skill8>();
        const Transform* from = splitOrigin(c);
        const bool farEnough =
            from && glm::distance(from->position(), first[0]->transform().position()) >= k3x9SplitDistance;
        // The cannon runs before the shells it fired, so it sees the frame a shell's life ends.
        const bool lastFrame = lead && lead->endsWithin(Time::deltaTime());
        if (!farEnough && !lastFrame) return Stage3x9::Flying;
        c.checkShoot3x9 = true;
        c.SkillBullet3x9(kSkillFactor);
        return Stage3x9::Split;
    }
    // The rockets fly along the turret for their first units, then turn towards the target chosen
    // at the last launch; without one they keep the velocity they have.
    template <class Cannon>
    static void steerRockets(Cannon& c) {
        for (GameObject* rocket : {c.shellTCBSkill1.get(), c.shellTCBSkill2.get()}) {
            if (!rocket || !c.itTank) continue;
            Rigidbody* body = rocket->getComponent<Rigidbody>();
            if (!body) continue;
            if (glm::distance(c.itTank->position(), rocket->transform().position()) < kRocketFreeFlight) {
                body->setVelocity(c.transform().forward() * c.speedBullet);
            } else if (Transform* target = c.tankNearTCBSkill.get()) {
                c.RotateTowards(*target, rocket->transform(), kRocketTurnRate);
                body->setVelocity(rocket->transform().forward() * c.speedBullet);
            }
        }
    }
    // Two seconds after the charge started, the beam, on the turret.
    template <class Cannon>
    static void chargeLightBeam(Cannon& c) {
        if (!c.fxLightBullet) return;
        c.timeLightBullet += Time::deltaTime();
        if (c.timeLightBullet < kLightChargeSeconds) return;
        c.timeLightBullet = 0;
        c.fxLightBullet = nullptr;
        c.playSound("SLightBullet2");
        Transform* m = muzzle(c, kLightGroup, 0);
        auto* kit = c.skillKit();
        if (!m || !kit || !kit->prefabLightBullet) return;
        GameObject* beam = c.engine().instantiate(kit->prefabLightBullet, m->position(), m->rotation());
        tag(beam, Cannon::kShellTag);
        ShotBy::mark(*beam, c.itTank.get());
        if (auto* light = beam->getComponent<Skill19>()) {
            light->point = m->position();
            light->tankShotting = &c.transform();
        }
        beam->transform().setParent(&c.transform());
    }

private:
    // What the 3x9 split measures from: the tank, unless the cannon names another point.
    template <class Cannon>
    static const Transform* splitOrigin(const Cannon& c) {
        if constexpr (requires { c.splitOrigin(); }) return c.splitOrigin();
        else return c.itTank.get();
    }
    template <class Cannon>
    static Transform* muzzle(const Cannon& c, int group, int index) {
        const auto g = static_cast<size_t>(group);
        GameObject* points = g < c.skillShootTransform.size() ? c.skillShootTransform[g].get() : nullptr;
        Transform* m = points ? points->transform().child(index) : nullptr;
        if (!m) Log::debug("skills", "no muzzle {} in skill fire-point group {}", index, group);
        return m;
    }
    static void tag(GameObject* object, const char* tagName) {
        if (object && tagName) object->setTag(tagName);
    }
    // A copy of `prefab` at muzzle `index` of `group`, tagged when `tagged` and the cannon tags,
    // under the effects container, launched along the muzzle at the group's speed times `factor`
    // (no velocity for a factor of 0). Null without muzzle or template.
    template <class Cannon>
    static GameObject* shell(Cannon& c, const Prefab& prefab, int group, int index, float factor, bool tagged) {
        Transform* m = muzzle(c, group, index);
        if (!m || !prefab) return nullptr;
        GameObject* s = c.engine().instantiate(prefab, m->position(), m->rotation());
        if (tagged) tag(s, Cannon::kShellTag);
        ShotBy::mark(*s, c.itTank.get());
        if (c.assetsNT) s->transform().setParent(&c.assetsNT->transform());
        if (factor != 0)
            if (Rigidbody* body = s->getComponent<Rigidbody>())
                body->setVelocity(m->forward() * (c.launchFTSkill[static_cast<size_t>(group)] * factor));
        return s;
    }
    // A first-stage shell bursts where it is, its particles left at the scene root.
    template <class Cannon>
    static void burstInPlace(Cannon& c, Rigidbody* body) {
        if (!body) return;
        GameObject& s = body->gameObject();
        if (auto* fx = s.getComponent<Skill8>()) BurstEffects::releaseParticles(fx->m_ExplosionParticles.get(), nullptr);
        c.engine().destroy(&s);
    }
};

} // namespace ta
