// The player's cannon, on the turret: fires the tank's own bullet type whenever the reload
// allows, shows the reload on the fire button, steers its split and homing shells, keeps its
// beam on the muzzle and gives the turret its invisible look.
#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/render/Material.h"

namespace ta {

class GameObject;
class Rigidbody;
class Transform;

class TankShooting : public Component {
public:
    static constexpr int kBulletTypes = 10;
    // Launch force and wait time (s) of each bullet row.
    static constexpr std::array<float, kBulletTypes> kLaunchForce{15, 10, 10, 12, 15, 13, 12, 15, 15, 12};
    static constexpr std::array<float, kBulletTypes> kWaitTime{0.5f, 0.5f, 1.5f, 1.0f, 1.5f, 0.75f, 0.75f, 1.0f, 1.0f, 1.0f};
    static constexpr std::array<float, 13> kLaunchForceSkill{15, 15, 10, 15, 15, 10, 12, -1.64f, 15, 10, 15, 10, 7};
    static constexpr float kSplitDistance = 7.0f;     // type 6 splits this far from the tank
    static constexpr float kSplitScale = 0.5f;
    static constexpr float kHomingFreeFlight = 3.0f;  // type 8 flies straight this far first
    static constexpr float kHomingFactor = 1.8f;
    static constexpr float kHomingTurnRate = 2.0f;
    static constexpr float kVolleyFactor = 1.8f;
    static constexpr float kInvisibleSeconds = 5.0f;

    inline static Ref<TankShooting> instance;
    static TankShooting* Instance() { return instance.get(); }

    // --- scene data ---
    int idTank = 0;
    int pickBullet = 0;
    Ref<Transform> itTank;
    Material materialInvisible;
    std::vector<Material> materialTank;
    std::vector<Prefab> bullet;
    std::vector<Ref<GameObject>> fireTransform;
    // Skill fire points and templates, used by the skill shots.
    std::vector<Ref<GameObject>> skillShootTransform;
    Prefab prefabBrokenTerrainBullet, prefabParallelBullet, prefab3x9Bullet, prefabHighRangeBullet, prefabBombChasing,
        prefabTeleBullet, prefabEffStartTele, prefabBounceBomb, prefabPlane, prefabFireCracker, prefabBombSmall,
        prefabPushBullet, prefabBloodBullet, prefabLightBullet, prefabFxSkLightBullet, prefabLatencies;
    float m_MaxChargeTime = 0.75f;

    // --- state ---
    Prefab currentBullet;
    float m_CurrentLaunchForce = 0.0f;
    float m_CurrentWaittime = 0.0f;
    Ref<Transform> m_FireTransformShell;
    float time = 0.0f;
    float timeHRB = 0.0f;
    Ref<Transform> shellInstanceLaser;
    int timeShoot = 1;
    float distaceTarget = 0.0f;
    Ref<Transform> tankNear;
    float distaceTargetSkill = 0.0f;
    Ref<Transform> tankNearTCBSkill;
    float speedBullet = 20.0f;
    bool checkShoot = false;
    bool checkShoot3x9 = false;
    Ref<Rigidbody> shellCase8;
    Ref<GameObject> shellCase9;
    Ref<GameObject> shellTCBSkill1, shellTCBSkill2;
    Ref<Rigidbody> shellSkill3x91, shellSkill3x92, shellSkill3x93;
    float latencies = 0.0f;
    int checkTimesHRB = 0;
    Ref<Transform> bombPlanexxx;
    glm::vec3 positionSetDistance{0.0f};
    std::array<float, 13> launchFTSkill{};
    float coolDownShoot = 0.0f;
    float currentCoolDownShoot = 0.0f;
    Ref<GameObject> assetsNT;
    float timeBombChasing = 0.0f;
    bool checkBomdChasing = false;
    float timeLightBullet = 0.0f;
    Ref<Transform> fxLightBullet;
    float timeInvisible = 0.0f;

    // --- operations ---
    // Fires if the reload time has passed.
    void Shooting();
    // Fires the routine of bullet type `index` without the reload check.
    void SwitchBullet(int index);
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
    void RotateTowards(Transform& randomTank, Transform& itMe, float speeds);

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // The bullet type's values from its row, and the cannon ready at once.
    void loadBulletType();
    bool tankActive() const;
    // Reloads the type when the tank has become active since the last look; false while it is not.
    bool followTankActivation();
    void reload();
    void followBeam();
    void checkSplit();
    void steerHomingShell();
    void invisibleLook();
    // Stopped in the menu battle, else played while the sound is on.
    void playSound(const std::string& name);
    Transform* muzzle(int index) const;
    // One shell by the common steps at muzzle `index`; null when the muzzle or template is missing.
    GameObject* spawnShell(int index, float factor, float scale = 1.0f, bool withVelocity = true);
    void spawnShells(int first, int last, float factor);
    void splitFirstShell(float speed);

    bool tankWasActive_ = false;
};

} // namespace ta
