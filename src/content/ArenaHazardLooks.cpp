#include "content/ArenaHazardLooks.h"

#include <string>

#include "content/ArenaCatalog.h"
#include "content/EffectParts.h"
#include "content/ExplosionLooks.h"
#include "content/HazardTemplates.h"
#include "maps/ArenaHazards.h"
#include "maps/LaserTurret.h"
#include "platform/Engine.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "state/Tags.h"

namespace ta {

namespace {

constexpr float kBeamHeight = 0.7f;  // level with the tanks' hulls
constexpr float kRampTop = 3.0f;  // a metre above the walls
constexpr float kRampDepth = 5.0f;
constexpr float kStoneLaunchHeight = kRampTop + 0.8f;  // a stone resting on the ramp
constexpr float kPlaneStartX = -33.0f;
constexpr float kTurretDip = 8.0f;  // degrees: the wall turrets' beams reach the floor

const glm::vec4 kTowerColor{0.30f, 0.28f, 0.42f, 1};
const glm::vec4 kTowerHeadColor{0.85f, 0.25f, 0.80f, 1};
const glm::vec4 kGlowColor{1.0f, 0.55f, 1.0f, 1};
const glm::vec4 kRampColor{0.58f, 0.42f, 0.28f, 1};
const glm::vec4 kPlatformColor{0.40f, 0.30f, 0.22f, 1};
const glm::vec4 kScorchColor{0.12f, 0.10f, 0.08f, 1};
const glm::vec4 kRunwayColor{0.25f, 0.26f, 0.25f, 1};
const glm::vec4 kRunwayMarkColor{0.95f, 0.92f, 0.80f, 1};

GameObject* child(GameObject& parent, const std::string& name) {
    return parent.engine().createObject(name, &parent.transform());
}

// A solid block of scenery: its mesh and a collider the tanks and the navigation mesh meet.
GameObject* solid(GameObject& parent, const std::string& name, MeshKind kind, const glm::vec4& color,
                  const glm::vec3& centre, const glm::vec3& size) {
    GameObject* o = child(parent, name);
    o->transform().setLocalPosition(centre);
    o->transform().setLocalScale(size);
    o->addComponent<MeshRenderer>(kind, Material(name, color));
    o->addComponent<BoxCollider>();
    return o;
}

// ---------------------------------------------------------------------------------------------
// 1: laser towers and meteorites
// ---------------------------------------------------------------------------------------------
void laserTower(GameObject& traps, int index, const ArenaHazardLooks::Tower& t) {
    GameObject* tower = child(traps, "Tower" + std::to_string(index));
    tower->transform().setLocalPosition(t.centre);
    solid(*tower, "Base", MeshKind::Cylinder, kTowerColor, {0, 1.5f, 0}, {t.baseSize, 3.0f, t.baseSize});
    // The part that turns: a collar with an arm reaching out past the base to the beam's mount.
    // The arm comes first under the head and the mount first under the arm: the controller
    // finds the mount there.
    GameObject* head = child(*tower, "Head");
    head->transform().setLocalPosition({0, kBeamHeight, 0});
    GameObject* arm = child(*head, "Arm");
    GameObject* mount = child(*arm, "LaserMount");
    mount->transform().setLocalPosition({0, 0, t.mountRadius});
    EffectParts::mesh(*mount, "Lens", MeshKind::Sphere, kGlowColor, {0, 0, 0}, glm::vec3(0.5f));
    EffectParts::mesh(*arm, "Beam", MeshKind::Box, kTowerHeadColor, {0, 0, t.mountRadius * 0.5f},
                      {0.35f, 0.35f, t.mountRadius});
    EffectParts::mesh(*head, "Collar", MeshKind::Cylinder, kTowerHeadColor, {0, 0, 0},
                      {t.baseSize + 0.3f, 0.3f, t.baseSize + 0.3f});
    EffectParts::mesh(*tower, "Beacon", MeshKind::Sphere, kGlowColor, {0, 3.2f, 0}, glm::vec3(0.8f));
}

// Turrets on the east and west walls, their beams crossing the arena for show.
void wallTurrets(GameObject& map) {
    constexpr float x = ArenaCatalog::kHalfSize - 0.4f;
    struct Place {
        glm::vec3 at;
        float yaw;
    };
    int i = 0;
    for (const Place& p : {Place{{-x, ArenaCatalog::kWallHeight + 0.4f, 18}, 100.0f},
                           Place{{x, ArenaCatalog::kWallHeight + 0.4f, -18}, -80.0f}}) {
        GameObject* turret = child(map, "LaserTurret" + std::to_string(i++));
        turret->transform().setLocalPosition(p.at);
        turret->transform().setLocalEulerAngles({kTurretDip, p.yaw, 0});
        EffectParts::mesh(*turret, "Body", MeshKind::Box, kTowerColor, {0, 0, 0}, {0.8f, 0.6f, 0.8f});
        GameObject* muzzle = child(*turret, "Muzzle");
        muzzle->transform().setLocalPosition({0, 0, 0.6f});
        EffectParts::mesh(*muzzle, "Lens", MeshKind::Sphere, kGlowColor, {0, 0, 0}, glm::vec3(0.3f));
        GameObject* end = child(*turret, "EndLaser");
        auto* line = turret->addComponent<LineRenderer>();
        ExplosionLooks::styleLaser(*line, false);
        auto* t = turret->addComponent<LaserTurret>();
        t->laserbeam = line;
        t->startRaycastPoint = &muzzle->transform();
        t->endLaser = &end->transform();
        t->maxLaserDistance = 2 * ArenaCatalog::kHalfSize;
    }
}

void laserStation(GameObject& root, Transform& map) {
    GameObject* traps = child(map.gameObject(), "Traps");
    int i = 0;
    for (const ArenaHazardLooks::Tower& t : ArenaHazardLooks::towers()) laserTower(*traps, i++, t);
    wallTurrets(map.gameObject());
    auto* c = root.addComponent<MapTraps1>();
    c->isMeteorite = true;
    c->prefabLaser = HazardTemplates::laserBeam();
    c->prefabMeteorite = HazardTemplates::meteorite();
    c->prefabSignalingTarget = HazardTemplates::signaling();
    c->traps = traps;
}

// ---------------------------------------------------------------------------------------------
// 2: rolling stones
// ---------------------------------------------------------------------------------------------
void canyon(GameObject& root, Transform& map) {
    constexpr float h = ArenaCatalog::kHalfSize;
    constexpr float wt = ArenaCatalog::kWallThickness;
    GameObject& m = map.gameObject();
    // The ramp rises behind the north wall, so the stones leap the wall into the arena; the
    // south wall, banded in the ramp's colour, is where they break.
    solid(m, "Ramp", MeshKind::Box, kRampColor, {0, kRampTop * 0.5f, h + wt + kRampDepth * 0.5f},
          {2 * h + 2 * wt, kRampTop, kRampDepth});
    EffectParts::mesh(m, "RampLip", MeshKind::Box, kPlatformColor, {0, kRampTop + 0.05f, h + wt + 0.3f},
                      {2 * h, 0.1f, 0.6f});
    if (Transform* south = map.find("WallSouth")) {
        south->gameObject().setName(Tags::kPlatform);
        if (auto* mesh = south->gameObject().getComponent<MeshRenderer>())
            mesh->setMaterial(Material(Tags::kPlatform, kPlatformColor));
    }
    GameObject* points = child(m, "StartPoints");
    auto* c = root.addComponent<MapTraps2>();
    int i = 0;
    for (const glm::vec3& p : ArenaHazardLooks::stoneLaunchPoints()) {
        GameObject* point = child(*points, "StartPo" + std::to_string(i++));
        point->transform().setLocalPosition(p);
        point->transform().setLocalEulerAngles({0, 180, 0});  // facing south, down the arena
        point->transform().setLocalScale(glm::vec3(1.6f));
        c->startPo.emplace_back(&point->transform());
    }
    c->checkMakeStones = true;
    c->Traps = child(m, "Traps");
    c->prefabStones = HazardTemplates::stone();
}

// ---------------------------------------------------------------------------------------------
// 3: fires
// ---------------------------------------------------------------------------------------------
void embers(GameObject& root, Transform& map) {
    GameObject& m = map.gameObject();
    GameObject* spots = child(m, "FireSpots");
    auto* c = root.addComponent<MapTraps3>();
    int i = 0;
    for (const glm::vec3& p : ArenaHazardLooks::fireSpots()) {
        GameObject* spot = child(*spots, "Spot" + std::to_string(i++));
        spot->transform().setLocalPosition(p);
        EffectParts::flatRing(*spot, "Scorch", kScorchColor, 3.2f, 0.01f);
        c->position.emplace_back(spot);
    }
    c->traps = child(m, "Traps");
    c->prefabSmallFire = HazardTemplates::smallFire();
    c->prefabBigFire = HazardTemplates::bigFire();
}

// ---------------------------------------------------------------------------------------------
// 4: bomber planes
// ---------------------------------------------------------------------------------------------
void airfield(GameObject& root, Transform& map) {
    constexpr float h = ArenaCatalog::kHalfSize;
    GameObject& m = map.gameObject();
    GameObject* lanes = child(m, "PlaneLanes");
    auto* c = root.addComponent<MapTraps4>();
    int i = 0;
    for (const glm::vec3& p : ArenaHazardLooks::planeStarts()) {
        GameObject* start = child(*lanes, "FireBombs" + std::to_string(i++));
        start->transform().setLocalPosition(p);
        start->transform().setLocalEulerAngles({0, 90, 0});  // flying east
        c->fireBombs.emplace_back(&start->transform());
        // The lane on the ground: a runway strip with its centre marks.
        GameObject* runway = child(m, "Runway" + std::to_string(i));
        runway->transform().setLocalPosition({0, 0.01f, p.z});
        EffectParts::mesh(*runway, "Strip", MeshKind::Box, kRunwayColor, {0, 0, 0}, {2 * h, 0.01f, 2.4f});
        for (float x = -h + 3; x < h; x += 6)
            EffectParts::mesh(*runway, "Mark", MeshKind::Box, kRunwayMarkColor, {x, 0.01f, 0}, {2.5f, 0.01f, 0.3f});
    }
    c->traps = &child(m, "Traps")->transform();
    c->prefabBombPlane = HazardTemplates::bombPlane();
}

// The controllers left with nothing to make.
void starve(GameObject& root) {
    if (auto* c = root.getComponent<MapTraps1>()) {
        c->traps.reset();
        c->isMeteorite = false;
    }
    if (auto* c = root.getComponent<MapTraps2>()) c->startPo.clear();
    if (auto* c = root.getComponent<MapTraps3>()) c->position.clear();
    if (auto* c = root.getComponent<MapTraps4>()) c->fireBombs.clear();
}

void emptyController(GameObject& root, int kind) {
    switch (kind) {
    case 4: root.addComponent<MapTraps5>(); break;
    case 5: root.addComponent<MapTraps6>(); break;
    case 6: root.addComponent<MapTraps7>(); break;
    default: break;
    }
}

} // namespace

const std::vector<ArenaHazardLooks::Tower>& ArenaHazardLooks::towers() {
    static const std::vector<Tower> t{{{0, 0, 0}, 3.0f, 2.6f}, {{-13, 0, -5}, 2.2f, 2.0f}, {{13, 0, 5}, 2.2f, 2.0f}};
    return t;
}

const std::vector<glm::vec3>& ArenaHazardLooks::stoneLaunchPoints() {
    constexpr float z = ArenaCatalog::kHalfSize + ArenaCatalog::kWallThickness + 2.0f;
    static const std::vector<glm::vec3> p{{-20, kStoneLaunchHeight, z}, {-10, kStoneLaunchHeight, z},
                                          {0, kStoneLaunchHeight, z},   {10, kStoneLaunchHeight, z},
                                          {20, kStoneLaunchHeight, z}};
    return p;
}

const std::vector<glm::vec3>& ArenaHazardLooks::fireSpots() {
    static const std::vector<glm::vec3> p{{-5, 0, -5}, {6, 0, 5}, {0, 0, 7}, {0, 0, -7}, {-15, 0, -2}, {15, 0, 2}};
    return p;
}

const std::vector<glm::vec3>& ArenaHazardLooks::planeStarts() {
    static const std::vector<glm::vec3> p{{kPlaneStartX, kPlaneHeight, -15}, {kPlaneStartX, kPlaneHeight, -7.5f},
                                          {kPlaneStartX, kPlaneHeight, 0},   {kPlaneStartX, kPlaneHeight, 7.5f},
                                          {kPlaneStartX, kPlaneHeight, 15}};
    return p;
}

namespace {
bool fed = true;
}

void ArenaHazardLooks::setHazardsFed(bool on) { fed = on; }

void ArenaHazardLooks::fit(GameObject& root, Transform& map, int kind) {
    switch (kind) {
    case 0: laserStation(root, map); break;
    case 1: canyon(root, map); break;
    case 2: embers(root, map); break;
    case 3: airfield(root, map); break;
    default: emptyController(root, kind); break;
    }
    if (!fed) starve(root);
}

} // namespace ta
