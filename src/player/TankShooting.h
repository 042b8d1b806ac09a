// The player's cannon, on the turret: fires the tank's own bullet type whenever the reload
// allows, shows the reload on the fire button, steers its split and homing shells, keeps its
// beam on the muzzle and gives the turret its invisible look. It also fires the skill shots the
// skill slots ask for, from its skill fire points (SkillShotDispatch). The fire routines, the
// skill shots and the tables are the competitors' too (CannonRoutines, SkillShots, BulletTable).
#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/BulletTable.h"
#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/render/Material.h"
#include "player/SkillShotFlags.h"
#include "state/Tags.h"

namespace ta {

class GameObject;
class Rigidbody;
class Transform;

class TankShooting : public Component {
public:
    static constexpr int kBulletTypes = BulletTable::kBulletTypes;
    // The player's homing shells fly faster than the competitors': speedBullet times this.
    static constexpr float kHomingFactor = 1.8f;
    // The player's skill shells count as the player's; the terrain breaker, the teleport shell
    // and the plane stay untagged.
    static constexpr const char* kShellTag = Tags::kShellPlayer;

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
    // Where the pending skill shots come from: the shared state's flags, which the skill slots
    // raise. A tank that is not the player's can be given flags of its own.
    SkillShotFlags skillFlags = SkillShotFlags::shared();
    // The 3x9 shot's first stage is in flight: its flag then waits for the split, and a stage
    // that loses a shell lowers it.
    bool shot3x9InFlight = false;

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
    // --- skill shots (SkillShots); `speed` is the speed factor ---
    // The 3x9 shot's first stage, or with checkShoot3x9 set its split into nine.
    void SkillBullet3x9(float speed);
    void SkillHightRangeBullet(float speed);
    void SkillTwoChasingBullet();
    void SkillBounceBullet();
    void SkillBombPlane();
    void SkillFireCracker(float speed);
    void SkillBombSmall(float speed);
    void SkillPushBullet(float speed);
    void SkillBloodBullet(float speed);
    // The light beam's charge; the beam follows two seconds later.
    void SkillLightBullet();
    // The quick-reload skill's effect, on the turret at the last skill fire-point group.
    void SkillLatencies();
    // The skill shot templates: this cannon's own.
    const TankShooting* skillKit() const { return this; }

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    friend class CannonRoutines;
    friend class SkillShots;
    friend class SkillShotDispatch;

    // The bullet type's values from its row, and the cannon ready at once.
    void loadBulletType();
    bool tankActive() const;
    // Reloads the type when the tank has become active since the last look; false while it is not.
    bool followTankActivation();

    void reload();
    void invisibleLook();
    void playSound(const std::string& name);
    // Tags the shell as the player's and gives its effect this tank's type.
    void markShell(GameObject& shell) const;

    bool tankWasActive_ = false;
};

} // namespace ta
