// The cannon of a computer-driven tank, on its turret: fires the tank's bullet type on a fixed
// cadence wherever the turret points, and steers the shells that need it after launch (the split
// shell, the homing shell, the laser). The skill fields are declared for the competitor skills.
#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class GameObject;
class Rigidbody;
class Transform;

class CompetitorShooting : public Component {
public:
    static constexpr int kBulletTypes = 10;
    // Launch force and base interval (s) per bullet type, shared with the player's cannon.
    static constexpr std::array<float, kBulletTypes> kLaunchForce{15, 10, 10, 12, 15, 13, 12, 15, 15, 12};
    static constexpr std::array<float, kBulletTypes> kWaitTime{0.5f, 0.5f, 1.5f, 1.0f, 1.5f, 0.75f, 0.75f, 1.0f, 1.0f, 1.0f};
    // Launch speed per skill fire-point group; entry 7 is the bomber plane's depth offset.
    static constexpr std::array<float, 13> kSkillLaunch{15, 15, 10, 15, 15, 10, 12, -1.64f, 15, 10, 15, 10, 7};
    static constexpr float kSplitDistance = 7.0f;    // the split shell splits this far from the tank
    static constexpr float kHomingFreeDistance = 3.0f;  // inside this the homing shell flies straight
    static constexpr float kSplitScale = 0.5f;
    static constexpr int kVolleyBeat = 3;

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

    // --- skills: declared here, used by the competitor skills ---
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

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    Transform* muzzle(int index) const;
    void playSound(const std::string& name);
    // One bullet from muzzle `index`, placed under the effects container; velocity forward x
    // launch force x `factor` (no velocity when factor is 0). Null when it cannot be made.
    GameObject* shoot(int index, float factor, float scale = 1.0f);
    GameObject* createBullet(Transform& at, Transform* parent, float scale);
    void markAsCompetitorBullet(GameObject& bullet) const;
    void fireFrom(int firstMuzzle, int lastMuzzle, float factor);
    void splitShell();
    void chooseHomingTarget();
    void followLaser();
    void stepSplitShell();
    void stepHomingShell();
};

} // namespace ta
