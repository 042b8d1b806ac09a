#include "content/SkillFirePoints.h"

#include <cmath>
#include <string>

#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "player/SkillShots.h"

namespace ta {

namespace {

constexpr float kParallelHalfGap = 0.45f;
constexpr float k3x9FirstYaw = 15.0f;    // between the first stage's three muzzles
constexpr float k3x9SecondYaw = 8.0f;    // between the split's nine
constexpr float k3x9SecondLead = 0.3f;   // the nine leave a little further out, clear of each other
constexpr float kRocketRise = 0.2f;
constexpr float kBombRise = 0.3f;
constexpr float kBombPitch = -20.0f;     // upwards
constexpr float kBeamRange = 10.0f;

GameObject* point(Engine& engine, const std::string& name, Transform& parent, const glm::vec3& at, const glm::vec3& euler) {
    GameObject* o = engine.createObject(name, &parent);
    o->transform().setLocalPosition(at);
    o->transform().setLocalEulerAngles(euler);
    return o;
}

// A muzzle `yaw` degrees round the turret's centre from the point straight ahead at `ahead`.
glm::vec3 fanned(const glm::vec3& ahead, float yaw) { return eulerToQuat({0, yaw, 0}) * ahead; }

} // namespace

std::vector<Ref<GameObject>> SkillFirePoints::build(Transform& turret, int type) {
    Engine& engine = turret.gameObject().engine();
    const TankCatalog::Look& look = TankCatalog::look(type);
    // In world units: the turret's height above the ground (its hull sits on the root's origin)
    // and the barrel's tip, where the cannon's first muzzle is.
    const float turretHeight = turret.localPosition().y * TankCatalog::kRootScale;
    Transform* firePoints = turret.find("FirePoints");
    Transform* first = firePoints ? firePoints->find("FirePoint0") : nullptr;
    const float tip = first ? first->localPosition().z * TankCatalog::kRootScale
                            : look.turretSize.z * 0.5f + look.barrelLength;
    const glm::vec3 ahead{0, kShellHeight - turretHeight, tip};

    GameObject* holder = engine.createObject(kName, &turret);
    holder->transform().setLocalScale(glm::vec3(1.0f / TankCatalog::kRootScale));
    std::vector<Ref<GameObject>> groups;
    for (int g = 0; g < SkillShots::kGroups; ++g) {
        GameObject* group = engine.createObject("SkillGroup" + std::to_string(g), &holder->transform());
        groups.emplace_back(group);
        Transform& t = group->transform();
        switch (g) {
        case SkillShots::kParallelGroup:
            for (int i = 0; i < SkillShots::kParallelMuzzles; ++i)
                point(engine, "Muzzle" + std::to_string(i), t, ahead + glm::vec3(i == 0 ? -kParallelHalfGap : kParallelHalfGap, 0, 0), {});
            break;
        case SkillShots::k3x9Group:
            for (int i = 0; i < SkillShots::k3x9FirstStage; ++i) {
                const float yaw = static_cast<float>(i - 1) * k3x9FirstYaw;
                point(engine, "Muzzle" + std::to_string(i), t, fanned(ahead, yaw), {0, yaw, 0});
            }
            for (int i = 0; i < SkillShots::k3x9SecondStage; ++i) {
                const float yaw = static_cast<float>(i - SkillShots::k3x9SecondStage / 2) * k3x9SecondYaw;
                point(engine, "Muzzle" + std::to_string(SkillShots::k3x9FirstStage + i), t,
                      fanned(ahead + glm::vec3(0, 0, k3x9SecondLead), yaw), {0, yaw, 0});
            }
            break;
        case SkillShots::kChasingGroup: point(engine, "Muzzle0", t, ahead + glm::vec3(0, kRocketRise, 0), {}); break;
        case SkillShots::kBounceGroup: point(engine, "Muzzle0", t, ahead + glm::vec3(0, kBombRise, 0), {kBombPitch, 0, 0}); break;
        // The plane's muzzle is put at its offset when the plane is called.
        case SkillShots::kPlaneGroup: point(engine, "Muzzle0", t, {}, {}); break;
        case SkillShots::kLightGroup: {
            const float dip = glm::degrees(std::atan((turretHeight - kBeamEndHeight) / kBeamRange));
            point(engine, "Muzzle0", t, {0, 0, tip}, {dip, 0, 0});
            break;
        }
        case SkillShots::kLatenciesGroup: point(engine, "Muzzle0", t, {}, {}); break;
        default: point(engine, "Muzzle0", t, ahead, {}); break;
        }
    }
    return groups;
}

} // namespace ta
