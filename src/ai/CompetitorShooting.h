// The cannon of a computer-driven tank, on its turret: fires the tank's bullet type on a fixed
// cadence wherever the turret points, and steers the shells that need it after launch (the split
// shell, the homing shell, the laser). The fire routines and the tables are the player's cannon's
// (CannonRoutines, BulletTable). It also runs the competitor's one skill at the skill's period:
// the lasting states on its own tank (shields, speed, quick reload, enlarging, invisibility), the
// bullet rain, and the skill shots, which hold the cannon while they are pending; the templates
// its skill makes are its own kit.
#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ai/CompetitorSkillKit.h"
#include "combat/BulletTable.h"
#include "combat/CompetitorSkillSlot.h"
#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class CompetitorHealth;
class GameObject;
class TankShooting;
class Rigidbody;
class Transform;

class CompetitorShooting : public Component, public CompetitorSkillSlot {
public:
    // A competitor's homing shells fly at speedBullet itself.
    static constexpr float kHomingFactor = 1.0f;
    // Its skill shells keep their templates' own tag: never the player's.
    static constexpr const char* kShellTag = nullptr;

    inline static Ref<CompetitorShooting> instance;
    static CompetitorShooting* Instance() { return instance.get(); }

    // --- firing: scene data and state, in declared order ---
    int m_PlayerNumber = 1;
    int idTank = 0;
    int pickBullet = 0;
    Ref<Transform> itTank;
    std::vector<Ref<Transform>> fireTransform;
    bool isBoss = false;
    Prefab currentBullet;
    float m_CurrentLaunchForce = 0;
    float m_CurrentWaittime = 0;
    Ref<Transform> m_FireTransformShell;
    float time = 0;
    float speedBullet = 20;
    float latenciesCpt = 0;
    Ref<GameObject> assetsNT;
    Ref<Transform> shellInstanceLaser;
    int timeShoot = 1;
    bool checkShoot = false;
    Ref<Rigidbody> shellCase8;
    float distaceTarget = 0;
    Ref<GameObject> shellCase9;
    Ref<Transform> tankNear;
    float m_MaxChargeTime = 0.75f;

    // --- skills: scene data (the templates its skill makes, given when the tank is built) ---
    CompetitorSkillKit skillTemplates;

    // --- skills: state, in declared order ---
    std::vector<Ref<GameObject>> skillShootTransform;
    Ref<GameObject> shield, shield2;
    int skillCompetitorAllMode = -1;
    bool checkShoot3x9 = false;
    Ref<Rigidbody> shellSkill3x91, shellSkill3x92, shellSkill3x93;
    std::array<float, 13> launchFTSkill{};
    float distaceTargetSkill = 0;
    Ref<Transform> tankNearTCBSkill;
    Ref<GameObject> shellTCBSkill1, shellTCBSkill2;
    glm::vec3 positionSetDistance{0.0f};
    Ref<Transform> bombPlanexxx;
    float timeHRB = 0;
    int checkTimesHRB = 0;
    float timeShield2 = 0, timeSpeed = 0, timeLatencies = 0, timeZoom = 0;
    float timeBounceBullet = 0;
    bool checkBounce = false;
    bool speedCompetitor = false;
    float timeCondition = 0;
    float timeSkCptAllMode = 0;
    bool checkLatenciesCpt = false;
    bool checkZoomCpt = false;
    bool isPerCptSkill = false;
    bool checkBrokenStoneCpt = false, checkParallelBulletCpt = false, checkBullet3x9cpt = false,
         checkHightRangeBulletCpt = false, checkTwoChasingBulletCpt = false, checkTeleportBulletCpt = false,
         checkBounceBulletCpt = false, checkBomberPlaneCpt = false, checkFireCracker = false, checkBombSmall = false,
         checkPushBullet = false, checkBloodBullet = false, checkLightBullet = false;
    bool checkZoomIn = false, checkZoomOut = false;
    Ref<Transform> zoomIn, zoomOut;
    float timeBombChasing = 0;
    bool checkBomdChasing = false;
    Ref<Transform> fxLightBullet;
    float timeLightBullet = 0;
    // The 3x9 shot's first stage is in flight, waiting for its split.
    bool shot3x9InFlight = false;

    // The skill draw's choice; the first use comes one period after it.
    void takeSkill(int id, float period) override;

    // --- operations ---
    void SwitchCompetitorFire(int index);
    void Fire0(float speed);
    void Fire1(float speed);
    void Fire2();
    void Fire3();
    void Fire4(float speed);
    void Fire5(float speed);
    void Fire6(float speed);
    void Fire7(float speed);
    void Fire8(float speed);
    void Fire9();
    // Turns `itMe` about the vertical towards `target`, by frame time x `speeds` of the angle left.
    void RotateTowards(Transform& target, Transform& itMe, float speeds);

    // Carries out skill id `index` (0 to 19) on this tank; `type` is not read. Another index does
    // nothing. A missing template is logged once per tank; the skill runs without that object.
    void SwitchCompetitorSkill(int index, int type);
    // One per skill id (SkillN is id N - 1); the argument is not read. Id 11, the bullet rain, has
    // no operation of its own: it starts the shared rain.
    void Skill1(int index);
    void Skill2(int index);
    void Skill3(int index);
    void Skill4(int index);
    void Skill5(int index);
    void Skill6(int index);
    void Skill7(int index);
    void Skill8(int index);
    void Skill9(int index);
    void Skill10(int index);
    void Skill11(int index);
    void Skill13(int index);
    void Skill14(int index);
    void Skill15(int index);
    void Skill16(int index);
    void Skill17(int index);
    void Skill18(int index);
    void Skill19(int index);
    void Skill20(int type);
    // The skill shots, from the skill fire-point groups with the player's shot templates.
    void SkillBullet3x9(float speed);
    void SkillHightRangeBullet(float speed);
    void SkillTwoChasingBullet();
    void SkillBounceBullet();
    void SkillBombPlane();
    void SkillFireCracker(float speed);
    void SkillBombSmall(float speed);
    void SkillPushBullet(float speed);
    void SkillBloodBullet(float speed);
    void SkillLightBullet();
    // The quick-reload effect on the turret.
    void SkillLatencies();
    // The skill shot templates: this tank's own.
    const CompetitorSkillKit* skillKit() const { return &skillTemplates; }
    // A competitor's 3x9 shot splits by its distance from the turret, this cannon's object.
    const Transform* splitOrigin() const { return &transform(); }

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    friend class CannonRoutines;
    friend class SkillShots;

    // --- skills, every frame, before the cannon's cadence ---
    void stepSkillPeriod();
    void stepTimedShield();
    void stepSpeedBoost();
    void stepQuickReload();
    void stepEnlarge();
    // In place of the cadence while a skill shot is pending: each pending shot in turn.
    void stepPendingSkill();
    void stepLongRangeTriple();
    void stepRocketPair();
    void stepBouncingBomb();
    void stepSkillProjectiles();
    // Ends a one-frame pending shot: the cannon fires again and the skill's flag is down.
    void endPending(bool& flag);
    void reportMissingTemplates(int index);

    CompetitorHealth* health() const;

    void playSound(const std::string& name);
    // The bullet keeps its template's tag; its effect learns this tank's type and boss flag.
    void markShell(GameObject& shell) const;

    bool missingTemplateReported_ = false;
};

} // namespace ta
