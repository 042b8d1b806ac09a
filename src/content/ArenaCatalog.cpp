#include "content/ArenaCatalog.h"

#include "content/ArenaHazardLooks.h"

#include "battle/CameraControl.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshModifier.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "state/Tags.h"

namespace ta {

namespace {

using Obstacle = ArenaCatalog::Obstacle;
constexpr float kCorner = 16.0f;
constexpr float kGroundThickness = 0.5f;
constexpr float kNavAgentRadius = 1.0f;
constexpr float kSurroundingsSize = 240.0f;
constexpr float kSurroundingsDepth = 0.05f;  // just below the floor, so the two never flicker
constexpr float kSurroundingsShade = 0.7f;  // the tanks' half width: paths keep this far from walls

// Spawn points in the four corners, facing the centre.
const std::array<glm::vec3, 4> kCornerSpawns{glm::vec3(-kCorner, 0, -kCorner), glm::vec3(kCorner, 0, -kCorner),
                                             glm::vec3(kCorner, 0, kCorner), glm::vec3(-kCorner, 0, kCorner)};
// Paired by index with kCornerSpawns, so reorder both together. Yaw 0 looks along +z and a
// positive yaw turns towards +x: the first tank, at (-16, -16), needs 45 to look at the centre,
// and the third, at (16, 16), needs -135.
const std::array<float, 4> kCornerYaw{45.0f, -45.0f, -135.0f, 135.0f};

std::vector<ArenaCatalog::Theme> makeThemes() {
    std::vector<ArenaCatalog::Theme> t(ArenaCatalog::kArenas);
    // 1: laser towers and meteorites: a dark station floor with violet pylons.
    t[0] = {"MapLaserStation", {0.20f, 0.22f, 0.30f, 1}, {0.35f, 0.30f, 0.50f, 1}, {0.50f, 0.35f, 0.75f, 1},
            {0.95f, 0.30f, 0.85f, 1}, {0.05f, 0.05f, 0.12f, 1},
            // The laser towers stand at the centre and east and west of it (ArenaHazardLooks).
            {{{-9, 0, 6}, {2, 2.5f, 6}}, {{9, 0, -6}, {2, 2.5f, 6}}, {{-4, 0, -13}, {3, 2, 3}}, {{4, 0, 13}, {3, 2, 3}}},
            kCornerSpawns, kCornerYaw};
    // 2: rolling stones: a sandy canyon with boulders, a ramp along the north wall.
    t[1] = {"MapCanyon", {0.76f, 0.62f, 0.42f, 1}, {0.55f, 0.38f, 0.25f, 1}, {0.60f, 0.45f, 0.32f, 1},
            {0.85f, 0.55f, 0.30f, 1}, {0.55f, 0.75f, 0.95f, 1},
            // Boulders between the stones' lanes, which run north to south from the ramp.
            {{{-6, 0, 0}, {3, 2.5f, 3}, MeshKind::Sphere}, {{6, 0, 2}, {3.5f, 3, 3.5f}, MeshKind::Sphere},
             {{-13.5f, 0, -4}, {3, 2, 3}}, {{13.5f, 0, 4}, {3, 2, 3}}, {{-13.5f, 0, 12}, {3, 2, 3}},
             {{13.5f, 0, -12}, {3, 2, 3}}},
            kCornerSpawns, kCornerYaw};
    // 3: fires: scorched brown grassland with burnt logs.
    t[2] = {"MapEmbers", {0.32f, 0.24f, 0.14f, 1}, {0.30f, 0.22f, 0.16f, 1}, {0.25f, 0.18f, 0.12f, 1},
            {1.0f, 0.45f, 0.10f, 1}, {0.85f, 0.60f, 0.45f, 1},
            {{{0, 0, 0}, {6, 1.5f, 1.5f}}, {{-10, 0, 5}, {1.5f, 1.5f, 6}}, {{10, 0, -5}, {1.5f, 1.5f, 6}},
             {{-5, 0, -12}, {2.5f, 2, 2.5f}, MeshKind::Cylinder}, {{5, 0, 12}, {2.5f, 2, 2.5f}, MeshKind::Cylinder}},
            kCornerSpawns, kCornerYaw};
    // 4: bomber planes: an airfield with bunkers.
    t[3] = {"MapAirfield", {0.40f, 0.46f, 0.34f, 1}, {0.45f, 0.45f, 0.40f, 1}, {0.55f, 0.55f, 0.48f, 1},
            {0.90f, 0.85f, 0.30f, 1}, {0.60f, 0.78f, 0.92f, 1},
            {{{-7, 0, -7}, {4, 2, 4}}, {{7, 0, 7}, {4, 2, 4}}, {{7, 0, -7}, {2, 2, 5}}, {{-7, 0, 7}, {2, 2, 5}}},
            kCornerSpawns, kCornerYaw};
    // 5: volcano: black rock around a crater, lava streams, four volcanoes beyond the walls.
    t[4] = {"MapVolcano", {0.12f, 0.08f, 0.08f, 1}, {0.30f, 0.20f, 0.17f, 1}, {0.28f, 0.22f, 0.20f, 1},
            {1.0f, 0.30f, 0.05f, 1}, {0.35f, 0.20f, 0.18f, 1},
            {{{0, 0, 0}, {7, 3, 7}, MeshKind::Cone}, {{-12, 0, 0}, {2, 2, 6}}, {{12, 0, 0}, {2, 2, 6}},
             {{0, 0, 13}, {6, 2, 2}}},
            kCornerSpawns, kCornerYaw};
    // 6: gun towers: a pale concrete fortress yard in an oasis, red-domed towers.
    t[5] = {"MapFortress", {0.58f, 0.60f, 0.62f, 1}, {0.30f, 0.32f, 0.36f, 1}, {0.50f, 0.52f, 0.56f, 1},
            {0.85f, 0.20f, 0.20f, 1}, {0.70f, 0.74f, 0.80f, 1},
            {{{-6, 0, 0}, {2, 2.5f, 8}}, {{6, 0, 0}, {2, 2.5f, 8}}, {{0, 0, -12}, {3, 3, 3}, MeshKind::Cylinder},
             {{0, 0, 12}, {3, 3, 3}, MeshKind::Cylinder}},
            kCornerSpawns, kCornerYaw};
    // 7: snowballs: a snowfield with ice blocks, drifts where the snowballs start.
    t[6] = {"MapGlacier", {0.88f, 0.92f, 0.96f, 1}, {0.70f, 0.80f, 0.90f, 1}, {0.62f, 0.78f, 0.92f, 1},
            {0.40f, 0.70f, 1.0f, 1}, {0.75f, 0.85f, 0.95f, 1},
            {{{0, 0, 0}, {5, 2, 5}}, {{-11, 0, -4}, {3, 2.5f, 3}, MeshKind::Sphere},
             {{11, 0, 4}, {3, 2.5f, 3}, MeshKind::Sphere}, {{-3, 0, 12}, {4, 1.5f, 2}}, {{3, 0, -12}, {4, 1.5f, 2}}},
            kCornerSpawns, kCornerYaw};
    return t;
}

void addMesh(GameObject& o, MeshKind kind, const glm::vec4& color, const std::string& material) {
    o.addComponent<MeshRenderer>(kind, Material(material, color));
}

// Creates one solid piece, wall or obstacle, under the given parent. The object's name also serves
// as its material's name.
GameObject* block(Engine& engine, const std::string& name, Transform& parent, const glm::vec3& baseCentre,
                  const glm::vec3& size, MeshKind mesh, float yaw, const glm::vec4& color) {
    GameObject* o = engine.createObject(name, &parent);
    // Callers give the point on the floor under the piece, while the object's origin is its
    // middle, hence the lift by half the height: a piece 3 high is placed at 1.5 and spans 0 to 3.
    o->transform().setLocalPosition(baseCentre + glm::vec3(0, size.y * 0.5f, 0));
    o->transform().setLocalEulerAngles({0, yaw, 0});
    o->transform().setLocalScale(size);
    addMesh(*o, mesh, color, name);
    // Round shapes block as their bounding boxes, the same boxes the navigation mesh avoids.
    o->addComponent<BoxCollider>();
    return o;
}

void buildGeometry(Engine& engine, Transform& map, const ArenaCatalog::Theme& th) {
    constexpr float h = ArenaCatalog::kHalfSize;
    constexpr float wh = ArenaCatalog::kWallHeight;
    constexpr float wt = ArenaCatalog::kWallThickness;
    GameObject* ground = engine.createObject("Ground", &map);
    ground->transform().setLocalScale({2 * h, 1, 2 * h});
    addMesh(*ground, MeshKind::Plane, th.ground, "Ground");
    // A thin slab whose top is the floor: tanks rest on it and the navigation mesh walks it.
    BoxCollider* floor = ground->addComponent<BoxCollider>();
    floor->setSize({1, kGroundThickness, 1});
    floor->setCenter({0, -kGroundThickness * 0.5f, 0});
    ground->addComponent<NavMeshModifier>()->area = NavArea::Walkable;
    const float len = 2 * h + 2 * wt;
    block(engine, "WallNorth", map, {0, 0, h + wt / 2}, {len, wh, wt}, MeshKind::Box, 0, th.wall);
    block(engine, "WallSouth", map, {0, 0, -h - wt / 2}, {len, wh, wt}, MeshKind::Box, 0, th.wall);
    block(engine, "WallEast", map, {h + wt / 2, 0, 0}, {wt, wh, len}, MeshKind::Box, 0, th.wall);
    block(engine, "WallWest", map, {-h - wt / 2, 0, 0}, {wt, wh, len}, MeshKind::Box, 0, th.wall);
    // The land beyond the walls, a shade darker than the floor: the view never ends in a void.
    GameObject* beyond = engine.createObject("Surroundings", &map);
    beyond->transform().setLocalPosition({0, -kSurroundingsDepth, 0});
    beyond->transform().setLocalScale({kSurroundingsSize, 1, kSurroundingsSize});
    addMesh(*beyond, MeshKind::Plane, glm::vec4(glm::vec3(th.ground) * kSurroundingsShade, 1), "Surroundings");
    GameObject* obstacles = engine.createObject("Obstacles", &map);
    int i = 0;
    for (const Obstacle& o : th.obstacles)
        block(engine, "Obstacle" + std::to_string(i++), obstacles->transform(), o.centre, o.size, o.mesh, o.yaw,
              th.obstacle);
}

void buildCameraRig(Engine& engine, Transform& root, const ArenaCatalog::Theme& th) {
    GameObject* rig = engine.createObject("CameraRig", &root);
    GameObject* camObject = engine.createObject("ArenaCamera", &rig->transform());
    camObject->setTag(Tags::kMainCamera);
    // Far and narrow (the rig sets 21 degrees): a steady, nearly flat view that follows the
    // player's tank and shows a good part of the arena around it.
    camObject->transform().setLocalPosition({0, 77, -60});
    // Looking from 77 up and 60 back at a point 2 behind the centre gives 58 units across for 77
    // down, a downward tilt of about 53 degrees.
    camObject->transform().lookAt({0, 0, -2});
    Camera* cam = camObject->addComponent<Camera>();
    cam->setFieldOfView(CameraControl::kFieldOfView);
    CameraControl* control = rig->addComponent<CameraControl>();
    // The floor with its walls: the view stops there rather than showing what lies beyond.
    constexpr float edge = ArenaCatalog::kHalfSize + ArenaCatalog::kWallThickness;
    // The two bounds are (x, z) pairs on the ground and apply to the view, so they must grow with
    // the arena if its size or wall thickness changes.
    control->clampToBounds = true;
    control->boundsMin = {-edge, -edge};
    control->boundsMax = {edge, edge};
    cam->setBackgroundColor(th.sky);
}

} // namespace

const ArenaCatalog::Theme& ArenaCatalog::theme(int kind) {
    // Built once, on the first call, and kept until the program ends, so references handed out
    // stay valid as long as nobody changes the table.
    static const std::vector<Theme> themes = makeThemes();
    // An unknown number is logged and answered with the first theme, so callers get a usable
    // reference without checking.
    if (kind < 0 || kind >= kArenas) {
        Log::warn("content", "no arena {}; using the first", kind);
        return themes[0];
    }
    return themes[static_cast<size_t>(kind)];
}

Prefab ArenaCatalog::arena(int kind) {
    const Theme& th = theme(kind);
    return Prefab(th.name, [kind](GameObject& root) {
        Engine& engine = root.engine();
        const Theme& t = theme(kind);
        GameObject* map = engine.createObject("map" + std::to_string(kind + 1), &root.transform());
        buildGeometry(engine, map->transform(), t);
        buildCameraRig(engine, root.transform(), t);
        GameObject* sun = engine.createObject("Sun", &root.transform());
        sun->transform().setLocalEulerAngles({50, -30, 0});
        sun->addComponent<Light>();
        ArenaHazardLooks::fit(root, map->transform(), kind);
        // Built when the arena is created, from the colliders above.
        root.addComponent<NavMeshSurface>()->settings.agentRadius = kNavAgentRadius;
    });
}

namespace {
int pinned = -1;
}

void ArenaCatalog::pinArena(int kind) { pinned = kind >= 0 && kind < kArenas ? kind : -1; }

int ArenaCatalog::pinnedArena() { return pinned; }

std::vector<Prefab> ArenaCatalog::deathmatchArenas() {
    if (pinned < 0) return allArenas();
    return {arena(pinned)};
}

// The prefabs come in arena order, so an index into the result is the arena's number. No arena
// objects are created here; that waits for each prefab's builder.
std::vector<Prefab> ArenaCatalog::allArenas() {
    std::vector<Prefab> all;
    for (int k = 0; k < kArenas; ++k) all.push_back(arena(k));
    return all;
}

} // namespace ta
