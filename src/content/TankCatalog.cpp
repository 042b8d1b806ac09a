#include "content/TankCatalog.h"

#include <algorithm>

#include "combat/HitFlash.h"
#include "content/CompetitorTankTemplate.h"
#include "content/EffectParts.h"
#include "content/PlayerTankTemplate.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"  // completes the Bullet types a collider holds
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/UIDirectionControl.h"
#include "state/Tags.h"

namespace ta {

namespace {

const std::vector<TankCatalog::Look>& looks() {
    // Hull, turret shape and size, barrel, player colour, competitor colour. The competitors wear
    // plain team-neutral paints, one per type, so that no two types look alike and none is red.
    static const std::vector<TankCatalog::Look> table = {
        {"Scout", {1.6f, 0.6f, 2.2f}, MeshKind::Cylinder, {1.0f, 0.45f, 1.0f}, 1.3f, 0.18f, {0.20f, 0.55f, 0.95f, 1}, {0.46f, 0.52f, 0.60f, 1}},
        {"Brawler", {1.9f, 0.7f, 2.4f}, MeshKind::Box, {1.2f, 0.5f, 1.2f}, 1.2f, 0.26f, {0.25f, 0.70f, 0.35f, 1}, {0.47f, 0.52f, 0.22f, 1}},
        {"Spreader", {2.0f, 0.65f, 2.5f}, MeshKind::Box, {1.5f, 0.45f, 1.1f}, 1.0f, 0.16f, {0.95f, 0.75f, 0.15f, 1}, {0.78f, 0.66f, 0.42f, 1}},
        {"Lancer", {1.7f, 0.6f, 2.6f}, MeshKind::Cylinder, {0.9f, 0.5f, 0.9f}, 1.9f, 0.14f, {0.55f, 0.35f, 0.90f, 1}, {0.52f, 0.32f, 0.58f, 1}},
        {"Bomber", {2.1f, 0.75f, 2.3f}, MeshKind::Sphere, {1.3f, 0.8f, 1.3f}, 0.9f, 0.34f, {0.95f, 0.45f, 0.20f, 1}, {0.58f, 0.36f, 0.20f, 1}},
        {"Triple", {1.9f, 0.6f, 2.4f}, MeshKind::Box, {1.4f, 0.5f, 1.0f}, 1.2f, 0.18f, {0.15f, 0.75f, 0.75f, 1}, {0.20f, 0.50f, 0.52f, 1}},
        {"Splitter", {1.8f, 0.65f, 2.4f}, MeshKind::Cylinder, {1.1f, 0.55f, 1.1f}, 1.4f, 0.22f, {0.85f, 0.30f, 0.65f, 1}, {0.60f, 0.54f, 0.47f, 1}},
        {"Volley", {2.0f, 0.7f, 2.6f}, MeshKind::Box, {1.3f, 0.55f, 1.3f}, 1.3f, 0.2f, {0.35f, 0.45f, 0.95f, 1}, {0.28f, 0.33f, 0.55f, 1}},
        {"Hunter", {1.7f, 0.6f, 2.3f}, MeshKind::Sphere, {1.0f, 0.7f, 1.0f}, 1.5f, 0.17f, {0.60f, 0.85f, 0.25f, 1}, {0.33f, 0.47f, 0.32f, 1}},
        {"Beamer", {2.0f, 0.65f, 2.7f}, MeshKind::Cylinder, {1.2f, 0.6f, 1.2f}, 2.0f, 0.24f, {0.95f, 0.95f, 0.95f, 1}, {0.26f, 0.26f, 0.29f, 1}},
    };
    return table;
}

// A light frame round a dark back: the bar reads over any hull, ground or sky, and its green and
// red fill over the dark.
constexpr glm::vec4 kBarBack{0.05f, 0.05f, 0.06f, 0.92f};
constexpr glm::vec4 kBarFrame{0.96f, 0.96f, 0.92f, 0.95f};
constexpr float kBarFrameWidth = 3.0f;  // canvas units round the back
// Sizes and offsets in world units; below the root they are divided by its scale.
constexpr float kBarHeight = 2.7f;        // above the tank's origin
constexpr float kBarTilt = 50.0f;         // towards the arena camera
constexpr glm::vec2 kBarSize{170.0f, 22.0f};
constexpr float kBarScale = 0.012f;       // world units per canvas unit

constexpr float kSpreadDegrees = 12.0f;   // between neighbouring muzzles of a fan
constexpr float kSplitDegrees = 20.0f;
// The bomber's three bombs leave close together: at the ranges a bomber fights at, all three
// reach a tank's hull rather than rolling past beside it.
constexpr float kBombSpreadDegrees = 4.0f;
constexpr float kTwinGunOffset = 0.4f;    // side offset of the twin guns' outer barrels
// Every tank fires from this height or lower. The lowest hull box reaches 0.9 above the ground, and
// shells fly level: from here even a split half (radius 0.11) passes through every hull, and the
// largest shell clears the ground.
constexpr float kMuzzleCeiling = 0.85f;
// The barrel sits this far up its turret at most, so a tall turret comes down over a low barrel.
constexpr float kBarrelInTurret = 0.25f;  // of the turret's height, below its centre
// The beam tank: its ray of 10 units, dipped 3 degrees from the muzzle ceiling, comes down to about
// 0.33 at full reach, so it meets any hull within its reach and never the ground.
constexpr int kBeamType = 9;
constexpr float kBeamDipDegrees = 3.0f;

struct TurretHeights {
    float turret;  // the turret's centre above the ground
    float barrel;  // the barrel and the fire points
};

// A turret sits on its hull unless that would lift its barrel above the muzzle ceiling; then the
// barrel stays at the ceiling and the turret sinks into the hull until the barrel is in its lower half.
TurretHeights turretHeights(const TankCatalog::Look& l) {
    const float onHull = l.hullSize.y + 0.15f + l.turretSize.y * 0.5f;
    const float barrel = std::min(onHull, kMuzzleCeiling);
    return {std::min(onHull, barrel + l.turretSize.y * kBarrelInTurret), barrel};
}

// Muzzle i of the type's group: side offset and yaw around the first muzzle's place.
struct MuzzlePlace {
    float side;
    float yaw;
};

MuzzlePlace muzzlePlace(int type, int i) {
    if (i == 0) return {0, 0};
    switch (type) {
    case 2:
    case 7: {  // a fan of five: 0 in the middle, then left, right, far left, far right
        const float step = static_cast<float>((i + 1) / 2) * kSpreadDegrees;
        return {0, i % 2 ? -step : step};
    }
    case 4: return {0, i == 1 ? -kBombSpreadDegrees : kBombSpreadDegrees};
    case 5: return {i == 1 ? -kTwinGunOffset : kTwinGunOffset, 0};
    case 6: return {0, static_cast<float>(i - 2) * kSplitDegrees};  // the split: left, ahead, right
    default: return {0, 0};
    }
}

constexpr glm::vec4 kTrackColor{0.12f, 0.12f, 0.13f, 1.0f};
constexpr glm::vec4 kFlashColor{1.0f, 0.95f, 0.85f, 0.6f};
constexpr float kFlashGrow = 1.08f;
constexpr glm::vec4 kBarrelColor{0.18f, 0.18f, 0.20f, 1.0f};

GameObject* part(Engine& engine, const std::string& name, Transform& parent, const glm::vec3& pos) {
    GameObject* o = engine.createObject(name, &parent);
    o->transform().setLocalPosition(pos);
    return o;
}

// A part below the root, placed and sized in world units.
GameObject* partBelowRoot(Engine& engine, const std::string& name, Transform& parent, const glm::vec3& worldPos,
                          const glm::vec3& worldSize) {
    GameObject* o = part(engine, name, parent, TankCatalog::belowRoot(worldPos));
    o->transform().setLocalScale(TankCatalog::belowRoot(worldSize));
    return o;
}

} // namespace

const TankCatalog::Look& TankCatalog::look(int type) {
    if (type < 0 || type >= kTypes) {
        Log::warn("content", "no tank type {}; using type 0", type);
        return looks()[0];
    }
    return looks()[static_cast<size_t>(type)];
}

void TankCatalog::buildBody(GameObject& root, int type, bool player) {
    Engine& engine = root.engine();
    const Look& l = look(type);
    const glm::vec4 color = player ? l.playerColor : l.competitorColor;
    const std::string tag = player ? Tags::kPlayer : "";
    root.transform().setLocalScale(glm::vec3(kRootScale));

    // The hull and the turret keep scale 1: the turret carries the root's scale when it leaves
    // the hull, and the enlarge skill scales it from 6 to 7 with the tank.
    GameObject* hull = part(engine, "Hull", root.transform(), {0, 0, 0});
    GameObject* hullMesh =
        partBelowRoot(engine, "HullMesh", hull->transform(), {0, l.hullSize.y * 0.5f + 0.15f, 0}, l.hullSize);
    hullMesh->addComponent<MeshRenderer>(MeshKind::Box, Material(l.name + "Hull", color));
    for (float side : {-1.0f, 1.0f}) {
        // In the hull mesh's own units: the tracks follow its size.
        GameObject* track = part(engine, side < 0 ? "TrackLeft" : "TrackRight", hullMesh->transform(),
                                 {side * 0.5f, -0.35f, 0});
        track->transform().setLocalScale({0.28f, 0.5f, 1.05f});
        track->addComponent<MeshRenderer>(MeshKind::Box, Material("Track", kTrackColor));
    }

    const TurretHeights heights = turretHeights(l);
    const float barrelY = heights.barrel - heights.turret;  // below the turret's centre
    GameObject* turret = part(engine, "Turret", hull->transform(), belowRoot({0, heights.turret, -0.1f}));
    GameObject* turretMesh = partBelowRoot(engine, "TurretMesh", turret->transform(), {0, 0, 0}, l.turretSize);
    turretMesh->addComponent<MeshRenderer>(l.turretMesh, Material(l.name + "Turret", color * glm::vec4(0.85f, 0.85f, 0.85f, 1)));
    GameObject* barrel = partBelowRoot(engine, "Barrel", turret->transform(),
                                       {0, barrelY, l.turretSize.z * 0.5f + l.barrelLength * 0.5f},
                                       {l.barrelWidth, l.barrelLength, l.barrelWidth});
    barrel->transform().setLocalEulerAngles({90, 0, 0});
    barrel->addComponent<MeshRenderer>(MeshKind::Cylinder, Material("Barrel", kBarrelColor));
    GameObject* firePoints = part(engine, "FirePoints", turret->transform(), belowRoot({0, barrelY, 0}));
    GameObject* muzzle0 = part(engine, "FirePoint0", firePoints->transform(),
                               belowRoot({0, 0, l.turretSize.z * 0.5f + l.barrelLength + 0.2f}));
    // A level ray from turret height passes over every hull, so the beam leaves dipped.
    if (type == kBeamType) muzzle0->transform().setLocalEulerAngles({kBeamDipDegrees, 0, 0});

    // The hit flash: a bright skin just over the hull, shown for a moment on every hit.
    GameObject* flash = partBelowRoot(engine, "HitFlash", hull->transform(), {0, l.hullSize.y * 0.5f + 0.15f, 0},
                                      l.hullSize * kFlashGrow);
    Material glow("HitFlash", kFlashColor);
    glow.setUnlit(true);
    flash->addComponent<MeshRenderer>(MeshKind::Box, glow)->setCastsShadows(false);
    flash->setActive(false);
    root.addComponent<HitFlash>()->flash = flash;

    GameObject* audios = part(engine, "Audios", root.transform(), {0, 0, 0});
    (void)audios;
    part(engine, "DustTrailLeft", root.transform(), belowRoot({-l.hullSize.x * 0.4f, 0.1f, -l.hullSize.z * 0.5f}));
    part(engine, "DustTrailRight", root.transform(), belowRoot({l.hullSize.x * 0.4f, 0.1f, -l.hullSize.z * 0.5f}));

    if (!tag.empty()) root.setTag(tag);
}

void TankCatalog::addHullCollider(GameObject& root, int type) {
    const Look& l = look(type);
    BoxCollider* box = root.addComponent<BoxCollider>();
    box->setSize(belowRoot({l.hullSize.x, l.hullSize.y + 0.3f, l.hullSize.z}));
    box->setCenter(belowRoot({0, l.hullSize.y * 0.5f + 0.15f, 0}));
}

TankCatalog::HealthBar TankCatalog::buildHealthBar(GameObject& root) {
    Engine& engine = root.engine();
    GameObject* holder = engine.createObject("HealthBarHolder", &root.transform());
    holder->transform().setLocalPosition(belowRoot({0, kBarHeight, 0}));
    holder->transform().setLocalEulerAngles({kBarTilt, 0, 0});
    GameObject* bar = engine.createObject("HealthBar", &holder->transform());
    bar->addComponent<Canvas>()->setRenderMode(Canvas::RenderMode::WorldSpace);
    rectTransformOf(*bar).setSize(kBarSize);
    bar->transform().setLocalScale(belowRoot(glm::vec3(kBarScale)));
    bar->addComponent<UIDirectionControl>();

    GameObject* frame = engine.createObject("Frame", &bar->transform());
    RectTransform& frameRect = rectTransformOf(*frame);
    frameRect.setAnchors({0, 0}, {1, 1});
    frameRect.setSizeDelta(glm::vec2(2 * kBarFrameWidth));
    Image* frameImage = frame->addComponent<Image>();
    frameImage->setColor(kBarFrame);
    frameImage->setRaycastTarget(false);

    GameObject* sliderObject = engine.createObject("Slider", &bar->transform());
    RectTransform& sliderRect = rectTransformOf(*sliderObject);
    sliderRect.setAnchors({0, 0}, {1, 1});
    sliderRect.setSizeDelta({0, 0});
    Image* back = sliderObject->addComponent<Image>();
    back->setColor(kBarBack);
    back->setRaycastTarget(false);
    GameObject* fill = engine.createObject("Fill", &sliderObject->transform());
    RectTransform& fillRect = rectTransformOf(*fill);
    fillRect.setAnchors({0, 0}, {1, 1});
    fillRect.setSizeDelta({0, 0});
    Image* fillImage = fill->addComponent<Image>();
    fillImage->setRaycastTarget(false);
    Slider* slider = sliderObject->addComponent<Slider>();
    slider->setInteractable(false);
    slider->setFillRect(&fillRect);
    slider->setWholeNumbers(true);
    return {slider, fillImage};
}

namespace {
// In world units, like the bar's place: the arrow just over the bar, the hoop round the hull.
constexpr float kMarkerHeight = 3.55f;
constexpr glm::vec3 kMarkerSize{0.55f, 0.6f, 0.55f};
constexpr float kHoopDiameter = 4.0f;
constexpr float kHoopThickness = 0.14f;
constexpr float kHoopHeight = 0.06f;
} // namespace

void TankCatalog::addMarker(GameObject& root, const glm::vec4& color, bool groundHoop) {
    GameObject* arrow = EffectParts::mesh(root, "Marker", MeshKind::Cone, color, belowRoot({0, kMarkerHeight, 0}),
                                          belowRoot(kMarkerSize));
    arrow->transform().setLocalEulerAngles({180, 0, 0});  // the cone's tip points down at the tank
    if (groundHoop)
        EffectParts::hoop(root, "MarkerHoop", color, kHoopDiameter / kRootScale, kHoopThickness / kRootScale,
                          kHoopHeight / kRootScale);
}

namespace {
// How far the fan of five sits ahead of the barrel tip. Its outer muzzles turn back towards the
// hull, and a tank driving ahead at full speed closes in on its slow fan shells: nearer, they
// start touching their own tank and burst on it, blasting the shooter.
constexpr float kFanLead = 0.6f;
} // namespace

void TankCatalog::addMuzzles(Transform& firePoints, int type, int count) {
    Engine& engine = firePoints.gameObject().engine();
    Transform* first = firePoints.child(0);
    if (first && (type == 2 || type == 7)) first->setLocalPosition(first->localPosition() + belowRoot({0, 0, kFanLead}));
    const glm::vec3 tip = first ? first->localPosition() : belowRoot({0, 0, 1});
    for (int i = 1; i < count; ++i) {
        const MuzzlePlace place = muzzlePlace(type, i);
        GameObject* m = engine.createObject("FirePoint" + std::to_string(i), &firePoints);
        const glm::quat turn = eulerToQuat({0, place.yaw, 0});
        m->transform().setLocalPosition(turn * tip + belowRoot({place.side, 0, 0}));
        m->transform().setLocalRotation(turn);
    }
}

Prefab TankCatalog::playerTank(int type) {
    return Prefab("Tank" + look(type).name, [type](GameObject& root) {
        buildBody(root, type, true);
        PlayerTankTemplate::equip(root, type);
    });
}

Prefab TankCatalog::competitorTank(int type) {
    return Prefab("Competitor" + look(type).name, [type](GameObject& root) {
        buildBody(root, type, false);
        CompetitorTankTemplate::equip(root, type);
    });
}

std::vector<Prefab> TankCatalog::allPlayerTanks() {
    std::vector<Prefab> v;
    for (int t = 0; t < kTypes; ++t) v.push_back(playerTank(t));
    return v;
}

std::vector<Prefab> TankCatalog::allCompetitorTanks() {
    std::vector<Prefab> v;
    for (int t = 0; t < kTypes; ++t) v.push_back(competitorTank(t));
    return v;
}

} // namespace ta
