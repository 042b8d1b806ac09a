/*
 * Fits the seven arenas with their hazard scenery and the controllers that run the hazards. fit
 * picks a builder by arena kind; the builder adds objects under the map, puts a MapTraps component
 * on the root and hands it its templates and its launch points or towers. Positions come from the
 * tables near the end, which other code can read too. The walls must stand before fit runs, and
 * the order in which children are made matters, because controllers look parts up by index. The
 * flag fed decides whether the controllers keep anything to launch.
 */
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
#include "platform/effects/ParticleSystem.h"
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
// Eight units outside the floor's west edge at -25, so a plane comes in from beyond the wall.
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
const glm::vec4 kVolcanoColor{0.22f, 0.16f, 0.14f, 1};
const glm::vec4 kLavaColor{1.0f, 0.35f, 0.05f, 1};
const glm::vec4 kLavaGlowColor{1.0f, 0.75f, 0.20f, 1};
const glm::vec4 kGunTowerColor{0.36f, 0.38f, 0.42f, 1};
const glm::vec4 kGunHeadColor{0.70f, 0.18f, 0.16f, 1};
const glm::vec4 kBarrelColor{0.12f, 0.12f, 0.14f, 1};
const glm::vec4 kSandColor{0.86f, 0.76f, 0.52f, 1};
const glm::vec4 kPalmColor{0.20f, 0.55f, 0.25f, 1};
const glm::vec4 kSnowDriftColor{1.0f, 1.0f, 1.0f, 1};
const glm::vec4 kIceColor{0.55f, 0.78f, 0.95f, 1};

constexpr float kVolcanoHeight = 8.0f;
constexpr float kVolcanoBase = 10.0f;
constexpr float kVolcanoStandOff = 6.5f;  // beyond the wall: the cone never blocks the arena
// On a cone 8 high and 10 wide the radius is 0.625 at height 7 and about 1.56 at height 5.5, so
// the vents' forward offsets of 1.0 and 1.8 in volcanoAt put both just outside the slope. A change
// to the cone's size needs new offsets as well.
constexpr float kVentHeight = 7.0f;
constexpr float kGunHeight = 0.7f;  // level with the hulls
// The drifts in glacier hang 1.1 below their launch points, so at this height their middles lie
// 0.1 above the floor; change the two together.
constexpr float kSnowLaunchHeight = 1.2f;

GameObject* child(GameObject& parent, const std::string& name) {
    // Children are numbered in the order they are made, so the order of the calls to this function
    // fixes what a lookup by index finds.
    return parent.engine().createObject(name, &parent.transform());
}

// A solid block of scenery: its mesh and a collider the tanks and the navigation mesh meet.
GameObject* solid(GameObject& parent, const std::string& name, MeshKind kind, const glm::vec4& color,
                  const glm::vec3& centre, const glm::vec3& size) {
    GameObject* o = child(parent, name);
    // The position is the middle of the block, not its foot: a base 3 high needs y at 1.5 to stand
    // on the floor.
    o->transform().setLocalPosition(centre);
    // The scale sizes the mesh and the collider together, so the collider gets no size of its own.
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
    // The mount has to clear the base's square collider at every angle of the turn, corners
    // included: a base of 3.0 reaches 1.5 to the side and about 2.12 to the corner, and the mount
    // at 2.6 is past both.
    mount->transform().setLocalPosition({0, 0, t.mountRadius});
    EffectParts::mesh(*mount, "Lens", MeshKind::Sphere, kGlowColor, {0, 0, 0}, glm::vec3(0.5f));
    // Centred at half the radius and as long as the radius, the bar runs from the head's axis to
    // the mount: for 2.6 it spans 0 to 2.6.
    EffectParts::mesh(*arm, "Beam", MeshKind::Box, kTowerHeadColor, {0, 0, t.mountRadius * 0.5f},
                      {0.35f, 0.35f, t.mountRadius});
    EffectParts::mesh(*head, "Collar", MeshKind::Cylinder, kTowerHeadColor, {0, 0, 0},
                      {t.baseSize + 0.3f, 0.3f, t.baseSize + 0.3f});
    EffectParts::mesh(*tower, "Beacon", MeshKind::Sphere, kGlowColor, {0, 3.2f, 0}, glm::vec3(0.8f));
}

// Turrets on the east and west walls, their beams crossing the arena for show.
void wallTurrets(GameObject& map) {
    // The turret's body is 0.8 deep, so at 0.4 from the wall's inner face its back is about level
    // with that face.
    constexpr float x = ArenaCatalog::kHalfSize - 0.4f;
    struct Place {
        glm::vec3 at;
        float yaw;
    };
    int i = 0;
    // Yaw 0 looks north and 90 looks east, so 100 sends the west turret's beam east and slightly
    // south, and -80 sends the east turret's beam west and slightly north.
    for (const Place& p : {Place{{-x, ArenaCatalog::kWallHeight + 0.4f, 18}, 100.0f},
                           Place{{x, ArenaCatalog::kWallHeight + 0.4f, -18}, -80.0f}}) {
        GameObject* turret = child(map, "LaserTurret" + std::to_string(i++));
        turret->transform().setLocalPosition(p.at);
        // From 2.4 above the floor a dip of 8 degrees comes down about 17 units out (2.4 / tan 8),
        // well short of the 50 set below as the longest beam.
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
    // The table's order gives the tower numbers, the central one first. The towers are complete
    // before the controller receives their parent below.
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
    // The wall is found by the name the arena's geometry gave it, so this has to run after the
    // geometry, and it works once: after the renaming nothing answers to WallSouth. The material
    // is replaced separately because a new name does not change the look.
    if (Transform* south = map.find("WallSouth")) {
        south->gameObject().setName(Tags::kPlatform);
        if (auto* mesh = south->gameObject().getComponent<MeshRenderer>())
            mesh->setMaterial(Material(Tags::kPlatform, kPlatformColor));
    }
    GameObject* points = child(m, "StartPoints");
    auto* c = root.addComponent<MapTraps2>();
    int i = 0;
    // The points keep the table's order, from west to east, both in their names and in the
    // controller's list.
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
        // The scorch ring hangs under the spot, and the spot is what the controller receives, so
        // moving a table entry moves the mark and the fire's place together.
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
        // The counter moves on here, before the runway below is named from it, so the start
        // FireBombs0 goes with Runway1.
        GameObject* start = child(*lanes, "FireBombs" + std::to_string(i++));
        start->transform().setLocalPosition(p);
        start->transform().setLocalEulerAngles({0, 90, 0});  // flying east
        c->fireBombs.emplace_back(&start->transform());
        // The lane on the ground: a runway strip with its centre marks.
        GameObject* runway = child(m, "Runway" + std::to_string(i));
        runway->transform().setLocalPosition({0, 0.01f, p.z});
        EffectParts::mesh(*runway, "Strip", MeshKind::Box, kRunwayColor, {0, 0, 0}, {2 * h, 0.01f, 2.4f});
        // With a half size of 25 the marks stand at -22, -16 and so on up to 20, eight in all; the
        // next would be at 26, off the floor. They lie 0.01 above the strip so that the two
        // surfaces do not coincide and flicker.
        for (float x = -h + 3; x < h; x += 6)
            EffectParts::mesh(*runway, "Mark", MeshKind::Box, kRunwayMarkColor, {x, 0.01f, 0}, {2.5f, 0.01f, 0.3f});
    }
    // This controller takes the transform of Traps, as the gun towers' controller does; the other
    // five take the object itself.
    c->traps = &child(m, "Traps")->transform();
    c->prefabBombPlane = HazardTemplates::bombPlane();
}

// ---------------------------------------------------------------------------------------------
// 5: volcanoes
// ---------------------------------------------------------------------------------------------
BurstLook eruptionLook() {
    // Starts from the shell explosion and overrides five settings, so a change to that look's
    // remaining settings shows in the eruption too.
    BurstLook look = ExplosionLooks::shellExplosion();
    look.color = kLavaColor;
    look.size = 1.2f;
    look.speed = 6.0f;
    look.count = 40;
    look.lifetime = 0.9f;
    return look;
}

// A cone beyond one wall with its two vents near the rim, facing into the arena: the first
// (child 0) higher up, the second (child 1) lower; the eruption (child 2) at the crater.
Transform* volcanoAt(GameObject& parent, int index, const ArenaHazardLooks::Volcano& v) {
    GameObject* volcano = child(parent, "Volcano" + std::to_string(index));
    volcano->transform().setLocalPosition(v.centre);
    volcano->transform().setLocalEulerAngles({0, v.yaw, 0});
    GameObject* first = child(*volcano, "Vent1");
    first->transform().setLocalPosition({0, kVentHeight, 1.0f});
    GameObject* second = child(*volcano, "Vent2");
    second->transform().setLocalPosition({0, kVentHeight - 1.5f, 1.8f});
    // Made after the vents and before the meshes to keep its place as child 2; a mesh added above
    // this line would push it back.
    GameObject* eruption = volcano->engine().instantiate(ExplosionLooks::burst(eruptionLook()), &volcano->transform());
    eruption->transform().setLocalPosition({0, kVolcanoHeight, 0});
    // Otherwise the burst would be set to start by itself when it awakes; an eruption is to be
    // played on demand.
    if (auto* particles = eruption->getComponent<ParticleSystem>()) particles->main().playOnAwake = false;
    EffectParts::mesh(*volcano, "Cone", MeshKind::Cone, kVolcanoColor, {0, kVolcanoHeight * 0.5f, 0},
                      {kVolcanoBase, kVolcanoHeight, kVolcanoBase});
    EffectParts::mesh(*volcano, "Crater", MeshKind::Cylinder, kLavaColor, {0, kVolcanoHeight - 0.6f, 0},
                      {2.2f, 0.3f, 2.2f});
    EffectParts::mesh(*volcano, "Flow", MeshKind::Box, kLavaColor, {0, kVolcanoHeight * 0.45f, 2.4f},
                      {0.9f, 0.2f, 5.0f});
    EffectParts::emitter(*volcano, "Smoke", {0.30f, 0.25f, 0.24f, 1}, 1.0f, 1.5f, 6.0f, 2.0f)
        ->transform().setLocalPosition({0, kVolcanoHeight + 0.5f, 0});
    return &volcano->transform();
}

// Lava streams across the black rock: flat and without colliders, a look only.
void lavaStreams(GameObject& map) {
    struct Stream {
        glm::vec3 at, size;
        float yaw;
    };
    int i = 0;
    for (const Stream& s : {Stream{{-6, 0.02f, -7}, {1.2f, 0.02f, 12}, 35.0f}, Stream{{7, 0.02f, 6}, {1.2f, 0.02f, 11}, -30.0f},
                            Stream{{-18, 0.02f, 9}, {1.0f, 0.02f, 8}, 80.0f}, Stream{{18, 0.02f, -9}, {1.0f, 0.02f, 8}, 100.0f}}) {
        GameObject* stream = child(map, "LavaStream" + std::to_string(i++));
        stream->transform().setLocalPosition(s.at);
        stream->transform().setLocalEulerAngles({0, s.yaw, 0});
        EffectParts::mesh(*stream, "Lava", MeshKind::Box, kLavaColor, {0, 0, 0}, s.size);
        // The glow is a narrower strip inside the stream, raised by 0.01 so that its top shows
        // above the lava: a stream of 1.2 by 12 gets a glow of 0.42 by 10.8.
        EffectParts::mesh(*stream, "Glow", MeshKind::Box, kLavaGlowColor, {0, 0.01f, 0},
                          {s.size.x * 0.35f, 0.02f, s.size.z * 0.9f});
    }
    EffectParts::flatRing(map, "CraterGlow", kLavaColor, 9.0f, 0.02f);
}

void volcanoArena(GameObject& root, Transform& map) {
    GameObject& m = map.gameObject();
    lavaStreams(m);
    // The group holds nothing but volcanoes, and the controller gets a handle to each one, so it
    // can reach the vents and the eruption by child index.
    GameObject* group = child(m, "Volcanoes");
    auto* c = root.addComponent<MapTraps5>();
    int i = 0;
    for (const ArenaHazardLooks::Volcano& v : ArenaHazardLooks::volcanoes()) c->volcano.emplace_back(volcanoAt(*group, i++, v));
    c->traps = child(m, "Traps");
    c->prefabStone = HazardTemplates::fireBall();
}

// ---------------------------------------------------------------------------------------------
// 6: gun towers
// ---------------------------------------------------------------------------------------------
void gunTower(GameObject& traps, int index, const ArenaHazardLooks::Tower& t) {
    GameObject* tower = child(traps, "GunTower" + std::to_string(index));
    tower->transform().setLocalPosition(t.centre);
    solid(*tower, "Base", MeshKind::Box, kGunTowerColor, {0, 1.2f, 0}, {t.baseSize, 2.4f, t.baseSize});
    // The turning part: a red dome whose barrel reaches out past the base; the barrel first under
    // it and the muzzle first under the barrel, where the controller looks.
    GameObject* head = child(*tower, "Head");
    // The head's origin sits at barrel height, so the dome and the sight are lifted by 1.9 to rest
    // on top of the base: 0.7 + 1.9 = 2.6, over a base 2.4 high.
    head->transform().setLocalPosition({0, kGunHeight, 0});
    GameObject* barrel = child(*head, "Barrel");
    GameObject* muzzle = child(*barrel, "Muzzle");
    // As on the laser towers, the muzzle stays past the base's corners while it turns: a base of
    // 2.4 has its corners about 1.70 out and the muzzle at 2.0, a base of 2.0 has them about 1.41
    // out and the muzzle at 1.8.
    muzzle->transform().setLocalPosition({0, 0, t.mountRadius});
    EffectParts::mesh(*barrel, "Tube", MeshKind::Box, kBarrelColor, {0, 0, t.mountRadius * 0.5f},
                      {0.45f, 0.45f, t.mountRadius});
    EffectParts::mesh(*head, "Dome", MeshKind::Sphere, kGunHeadColor, {0, 1.9f, 0}, glm::vec3(t.baseSize * 0.9f));
    EffectParts::mesh(*head, "Sight", MeshKind::Box, kGunHeadColor, {0, 1.9f, t.baseSize * 0.45f}, {0.3f, 0.3f, 0.8f});
}

// Sand and palms: the oasis's look, flat and without colliders.
void oasisGround(GameObject& map) {
    int i = 0;
    for (const glm::vec3& p : {glm::vec3{-19, 0.02f, 13}, glm::vec3{19, 0.02f, -13}, glm::vec3{-19, 0.02f, -13},
                               glm::vec3{19, 0.02f, 13}}) {
        GameObject* patch = child(map, "Sand" + std::to_string(i++));
        patch->transform().setLocalPosition(p);
        EffectParts::flatRing(*patch, "Dune", kSandColor, 7.0f, 0.0f);
    }
    EffectParts::flatRing(map, "Pool", {0.20f, 0.55f, 0.85f, 1}, 3.0f, 0.03f);
    // Restarted so that the palms are numbered from 0 like the sand patches.
    i = 0;
    // Two units past the wall's outer face at 26, so leaves 4 wide reach just up to the wall and
    // do not hang over the arena.
    constexpr float edge = ArenaCatalog::kHalfSize + 3.0f;
    for (const glm::vec3& p : {glm::vec3{-edge, 0, 10}, glm::vec3{edge, 0, -10}, glm::vec3{-10, 0, edge},
                               glm::vec3{10, 0, -edge}}) {
        GameObject* palm = child(map, "Palm" + std::to_string(i++));
        palm->transform().setLocalPosition(p);
        EffectParts::mesh(*palm, "Trunk", MeshKind::Cylinder, {0.45f, 0.32f, 0.18f, 1}, {0, 2.5f, 0}, {0.5f, 5, 0.5f});
        EffectParts::mesh(*palm, "Leaves", MeshKind::Sphere, kPalmColor, {0, 5.2f, 0}, {4.0f, 1.0f, 4.0f});
    }
}

void fortress(GameObject& root, Transform& map) {
    GameObject& m = map.gameObject();
    oasisGround(m);
    GameObject* traps = child(m, "Traps");
    int i = 0;
    for (const ArenaHazardLooks::Tower& t : ArenaHazardLooks::gunTowers()) gunTower(*traps, i++, t);
    auto* c = root.addComponent<MapTraps6>();
    c->traps = &traps->transform();
    c->prefabBullet = HazardTemplates::gunBullet();
    c->numIndex = ArenaHazardLooks::kGunSpeedIndex;
}

// ---------------------------------------------------------------------------------------------
// 7: snowballs
// ---------------------------------------------------------------------------------------------
void glacier(GameObject& root, Transform& map) {
    GameObject& m = map.gameObject();
    GameObject* points = child(m, "StartPoints");
    auto* c = root.addComponent<MapTraps7>();
    int i = 0;
    for (const glm::vec3& p : ArenaHazardLooks::snowLaunchPoints()) {
        GameObject* point = child(*points, "StartPo" + std::to_string(i++));
        point->transform().setLocalPosition(p);
        // The side is read from the sign of x: points in the west face east and the others face
        // west, so a point added at x = 0 would face west.
        point->transform().setLocalEulerAngles({0, p.x < 0 ? 90.0f : -90.0f, 0});  // rolling across
        c->startPo.emplace_back(&point->transform());
        // A drift by each launch point, where the balls come from.
        EffectParts::mesh(*point, "Drift", MeshKind::Sphere, kSnowDriftColor, {0, -1.1f, -1.5f}, {4.0f, 1.4f, 5.0f});
    }
    int k = 0;
    for (const glm::vec3& p : {glm::vec3{-8, 0.02f, 16}, glm::vec3{8, 0.02f, -16}, glm::vec3{0, 0.02f, 0}}) {
        GameObject* ice = child(m, "Ice" + std::to_string(k++));
        ice->transform().setLocalPosition(p);
        EffectParts::flatRing(*ice, "Sheet", kIceColor, 8.0f, 0.0f);
    }
    c->traps = child(m, "Traps");
    c->prefabStones = HazardTemplates::snowBall();
}

// The controllers left with nothing to make.
void starve(GameObject& root) {
    // This empties what the controllers hold and leaves the scenery standing. The wall turrets
    // carry their own LaserTurret components, which are not on the root and so are not touched. A
    // controller that gains another source of hazards needs it emptied here too.
    if (auto* c = root.getComponent<MapTraps1>()) {
        c->traps.reset();
        // This arena has two sources, the towers reached through traps and the meteorites behind
        // this flag, so both are switched off.
        c->isMeteorite = false;
    }
    if (auto* c = root.getComponent<MapTraps2>()) c->startPo.clear();
    if (auto* c = root.getComponent<MapTraps3>()) c->position.clear();
    if (auto* c = root.getComponent<MapTraps4>()) c->fireBombs.clear();
    if (auto* c = root.getComponent<MapTraps5>()) c->volcano.clear();
    if (auto* c = root.getComponent<MapTraps6>()) c->traps.reset();
    if (auto* c = root.getComponent<MapTraps7>()) c->startPo.clear();
}

} // namespace

const std::vector<ArenaHazardLooks::Tower>& ArenaHazardLooks::towers() {
    // The values are centre, base size and mount radius. Like the other tables here this is a
    // function static, built on the first call and kept to the end of the program, so callers can
    // hold on to the reference.
    static const std::vector<Tower> t{{{0, 0, 0}, 3.0f, 2.6f}, {{-13, 0, -5}, 2.2f, 2.0f}, {{13, 0, 5}, 2.2f, 2.0f}};
    return t;
}

const std::vector<glm::vec3>& ArenaHazardLooks::stoneLaunchPoints() {
    // This comes to 28, inside the ramp's depth from 26 to 31, so the stones start above the ramp
    // and behind the wall.
    constexpr float z = ArenaCatalog::kHalfSize + ArenaCatalog::kWallThickness + 2.0f;
    static const std::vector<glm::vec3> p{{-20, kStoneLaunchHeight, z}, {-10, kStoneLaunchHeight, z},
                                          {0, kStoneLaunchHeight, z},   {10, kStoneLaunchHeight, z},
                                          {20, kStoneLaunchHeight, z}};
    return p;
}

const std::vector<glm::vec3>& ArenaHazardLooks::fireSpots() {
    // None of these points lies inside an obstacle of the same arena's theme in ArenaCatalog; when
    // a log or a stump is moved there, check them again.
    static const std::vector<glm::vec3> p{{-5, 0, -5}, {6, 0, 5}, {0, 0, 7}, {0, 0, -7}, {-15, 0, -2}, {15, 0, 2}};
    return p;
}

const std::vector<glm::vec3>& ArenaHazardLooks::planeStarts() {
    // Five lanes 7.5 apart; with runway strips 2.4 wide, 5.1 of open ground stays between
    // neighbours.
    static const std::vector<glm::vec3> p{{kPlaneStartX, kPlaneHeight, -15}, {kPlaneStartX, kPlaneHeight, -7.5f},
                                          {kPlaneStartX, kPlaneHeight, 0},   {kPlaneStartX, kPlaneHeight, 7.5f},
                                          {kPlaneStartX, kPlaneHeight, 15}};
    return p;
}

const std::vector<ArenaHazardLooks::Volcano>& ArenaHazardLooks::volcanoes() {
    // The centres lie 31.5 out. A cone's radius is 5, so its near edge is at 26.5, half a unit
    // beyond the wall's outer face at 26.
    constexpr float d = ArenaCatalog::kHalfSize + kVolcanoStandOff;
    // Each faces the centre: south, west, north and east of it, in the order of their angle draws.
    static const std::vector<Volcano> v{{{0, 0, -d}, 0.0f}, {{d, 0, 0}, -90.0f}, {{0, 0, d}, 180.0f}, {{-d, 0, 0}, 90.0f}};
    return v;
}

const std::vector<ArenaHazardLooks::Tower>& ArenaHazardLooks::gunTowers() {
    // Laid out like the laser towers, one in the centre and a pair mirrored through it, so neither
    // side of the arena is favoured.
    static const std::vector<Tower> t{{{0, 0, 0}, 2.4f, 2.0f}, {{-15, 0, -6}, 2.0f, 1.8f}, {{15, 0, 6}, 2.0f, 1.8f}};
    return t;
}

const std::vector<glm::vec3>& ArenaHazardLooks::snowLaunchPoints() {
    // This is 1.5 inside the wall's inner face, so the balls start within the arena and have no
    // wall to cross.
    constexpr float x = ArenaCatalog::kHalfSize - 1.5f;
    // The two sides use different z values, -10, 2 and 12 in the west against -12, -2 and 10 in
    // the east, so no two launch points face each other on one line.
    static const std::vector<glm::vec3> p{{-x, kSnowLaunchHeight, -10}, {-x, kSnowLaunchHeight, 2},
                                          {-x, kSnowLaunchHeight, 12},  {x, kSnowLaunchHeight, -12},
                                          {x, kSnowLaunchHeight, -2},   {x, kSnowLaunchHeight, 10}};
    return p;
}

namespace {
// Shared by the whole program and read at the end of fit, so a change counts for arenas built
// afterwards and not for one already standing.
bool fed = true;
}

void ArenaHazardLooks::setHazardsFed(bool on) { fed = on; }

// ArenaCatalog calls this after the walls and obstacles and before it adds the navigation surface,
// so the ramp and the tower bases made here are among the colliders the surface is built from.
// Keep that order, or paths could lead through them.
void ArenaHazardLooks::fit(GameObject& root, Transform& map, int kind) {
    // The kind counts from 0 while the section headings count from 1, so kind 4 is the volcano
    // arena under heading 5. A kind outside 0 to 6 gets no hazards, and starve then finds no
    // controller added here.
    switch (kind) {
    case 0: laserStation(root, map); break;
    case 1: canyon(root, map); break;
    case 2: embers(root, map); break;
    case 3: airfield(root, map); break;
    case 4: volcanoArena(root, map); break;
    case 5: fortress(root, map); break;
    case 6: glacier(root, map); break;
    default: break;
    }
    // Done after the building rather than instead of it, so the arena has the same scenery and
    // colliders with the hazards switched off.
    if (!fed) starve(root);
}

} // namespace ta
