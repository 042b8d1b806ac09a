// Tanks are built with their root at scale 6 and everything below the root divided by it: in the
// world they look, collide, fire and drive exactly as the tanks built at root scale 1 did. The
// reference values were measured on those scale-1 tanks.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ai/CompetitorHealth.h"
#include "battle/GameManager.h"
#include "content/ControlsOverlay.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/effects/TextMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/TankHealth.h"
#include "state/GeneralScript.h"

namespace ta {
namespace {

constexpr double kStep = 0.02;  // one physics step per frame

struct Box {
    glm::vec3 min{1e9f}, max{-1e9f};
    void add(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

bool isUnder(const Transform& t, const Transform* top) { return top && t.isChildOf(*top); }

// World bounds of the meshes below `top`, leaving out those below `except`. Every primitive mesh
// fills the unit cube around its origin.
Box meshBounds(Transform& top, const Transform* except = nullptr) {
    Box b;
    std::vector<MeshRenderer*> meshes;
    top.gameObject().getComponentsInChildren<MeshRenderer>(meshes, true);
    for (MeshRenderer* m : meshes) {
        if (isUnder(m->transform(), except)) continue;
        if (!m->gameObject().activeSelf()) continue;  // a look shown only for a moment (the hit flash)
        const glm::mat4 w = m->worldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 unit(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
            b.add(glm::vec3(w * glm::vec4(unit, 1.0f)));
        }
    }
    return b;
}

// How far the tank's collider reaches from its origin, as rays from outside find it: to the right,
// to the left, ahead and behind at 0.3 above the ground, and up to its top.
struct Reach {
    float right, left, ahead, behind, top;
};

Reach colliderReach(const glm::vec3& origin) {
    constexpr float kFar = 20.0f;
    auto reach = [&](const glm::vec3& along, float height) {
        const glm::vec3 from = origin + glm::vec3(0, height, 0) + along * kFar;
        const auto hit = Physics::raycast(from, -along, 2 * kFar);
        return hit ? kFar - hit->distance : -1.0f;
    };
    return {reach({1, 0, 0}, 0.3f), reach({-1, 0, 0}, 0.3f), reach({0, 0, 1}, 0.3f), reach({0, 0, -1}, 0.3f),
            reach({0, 1, 0}, 0.0f)};
}

// World bounds of the health bar's rectangle.
Box barBounds(Transform& root) {
    Box b;
    Transform* slider = root.findPath("HealthBarHolder/HealthBar/Slider");
    if (!slider) return b;
    const Rect r = rectTransformOf(slider->gameObject()).rect();
    for (const glm::vec2& c : {r.min, r.max(), glm::vec2(r.min.x, r.max().y), glm::vec2(r.max().x, r.min.y)})
        b.add(slider->transformPoint({c, 0.0f}));
    return b;
}

struct Measured {
    float rootScale = 0;
    Box hull, turret, bar;
    Reach collider{};
    std::vector<glm::vec3> muzzles;
    glm::vec3 dustTrailLeft{0}, dustTrailRight{0};
    float numberHeight = 0;  // a damage number's line of text, in the world
};

// One tank alone at the origin facing +Z, after one physics step (the player's turret has left its
// hull by then, as in a battle), with its root then set to `rootScale`.
Measured measure(bool player, int type, float rootScale = TankCatalog::kRootScale) {
    GeneralScript::restoreInitialValues();
    GeneralScript::setMode(BattleMode::Deathmatch);
    Engine engine;
    GameObject* tank = engine.instantiate(player ? TankCatalog::playerTank(type) : TankCatalog::competitorTank(type),
                                          glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    Transform& root = tank->transform();
    Transform* hull = root.child(0);
    Transform* turret = hull->find("Turret");
    Transform* firePoints = turret->find("FirePoints");
    engine.frame(kStep);
    if (rootScale != root.localScale().x) {
        root.setLocalScale(glm::vec3(rootScale));
        engine.frame(kStep);
    }

    Measured m;
    m.rootScale = root.localScale().x;
    m.hull = meshBounds(*hull, turret);
    m.turret = meshBounds(*turret);
    m.bar = barBounds(root);
    m.collider = colliderReach(root.position());
    for (Transform* muzzle : firePoints->children()) m.muzzles.push_back(muzzle->position());
    m.dustTrailLeft = root.find("DustTrailLeft")->position();
    m.dustTrailRight = root.find("DustTrailRight")->position();
    if (player) tank->getComponent<TankHealth>()->TakeDamage(1);
    else tank->getComponent<CompetitorHealth>()->TakeDamage(1, nullptr);
    for (Transform* c : root.children())
        if (auto* text = c->gameObject().getComponent<TextMesh>())
            m.numberHeight = text->lineHeight() * c->lossyScale().y;
    GeneralScript::restoreInitialValues();
    return m;
}

// How far the player's tank drives in one second with the stick pushed ahead.
float playerDriveOneSecond(int type) {
    GeneralScript::restoreInitialValues();
    Engine engine;
    engine.service<EventSystem>();
    ControlsOverlay::build(engine);
    GameObject* tank = engine.instantiate(TankCatalog::playerTank(type), glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    engine.frame(kStep);
    const glm::vec3 start = tank->transform().position();
    engine.input().setAxisOverride("Vertical1", 1.0f);
    for (int i = 0; i < 50; ++i) engine.frame(kStep);
    GeneralScript::restoreInitialValues();
    return glm::distance(start, tank->transform().position());
}

// A competitor's speed on open ground: its longest move in one physics step, per second.
float competitorSpeed(int type) {
    GeneralScript::restoreInitialValues();
    GeneralScript::setMode(BattleMode::Deathmatch);
    Engine engine;
    engine.build([&] {
        engine.createObject("map1")->addComponent<NavMeshSurface>()->addWalkableBox({{0, -0.5f, 0}, {80, 1, 80}});
    });
    GameObject* main = engine.createObject("MainGame");
    GameManager* gm = main->addComponent<GameManager>();
    gm->tankPlayerNT = engine.createObject("TankPlayerNT", &main->transform());
    gm->competitorNT = engine.createObject("CompetitorNT", &main->transform());
    GameObject* target = engine.createObject("PlayerTank", &gm->tankPlayerNT->transform());
    target->setTag("Player");
    target->transform().setPosition({0, 0, -25});
    GameObject* tank = engine.instantiate(TankCatalog::competitorTank(type), {0, 0, 20}, glm::quat(1, 0, 0, 0),
                                          &gm->competitorNT->transform());
    float longest = 0;
    for (int i = 0; i < 100; ++i) {
        const glm::vec3 before = tank->transform().position();
        engine.frame(kStep);
        longest = std::max(longest, glm::distance(before, tank->transform().position()));
    }
    GeneralScript::restoreInitialValues();
    return longest / static_cast<float>(kStep);
}

struct Reference {
    Box hull;            // the player's hull and tracks
    Box competitorHull;  // the same with the competitor's pennant
    Box turret;
    float halfWidth, halfLength, top;  // the collider's reach from the origin
    glm::vec3 dustTrailRight;          // the left one is its mirror
    std::vector<glm::vec3> muzzles;
};

// Measured on the tanks built at root scale 1, by type: hull, hull with pennant, turret, collider reach,
// right dust trail, muzzles; the turrets and muzzles as since lowered so that no muzzle is above 0.85,
// and the bomber's three muzzles as since drawn closer together.
const Reference kBefore[TankCatalog::kTypes] = {
    {{{-1.024f, 0.09f, -1.155f}, {1.024f, 0.75f, 1.155f}},
     {{-1.024f, 0.09f, -1.37f}, {1.024f, 2.25f, 1.155f}},
     {{-0.5f, 0.7375f, -0.6f}, {0.5f, 1.1875f, 1.7f}},
     0.8f, 1.1f, 0.9f, {0.64f, 0.1f, -1.1f},
     {{0.0f, 0.85f, 1.9f}}},
    {{{-1.216f, 0.08f, -1.26f}, {1.216f, 0.85f, 1.26f}},
     {{-1.216f, 0.08f, -1.44f}, {1.216f, 2.35f, 1.26f}},
     {{-0.6f, 0.72f, -0.7f}, {0.6f, 1.225f, 1.7f}},
     0.95f, 1.2f, 1.0f, {0.76f, 0.1f, -1.2f},
     {{0.0f, 0.85f, 1.9f}}},
    {{{-1.28f, 0.085f, -1.3125f}, {1.28f, 0.8f, 1.3125f}},
     {{-1.28f, 0.085f, -1.475f}, {1.28f, 2.3f, 1.3125f}},
     {{-0.75f, 0.7375f, -0.65f}, {0.75f, 1.1875f, 1.45f}},
     1.0f, 1.25f, 0.95f, {0.8f, 0.1f, -1.25f},
     {{0.0f, 0.85f, 2.25f}, {-0.48859f, 0.85f, 2.19865f}, {0.48859f, 0.85f, 2.19865f},
      {-0.95583f, 0.85f, 2.04683f}, {0.95583f, 0.85f, 2.04683f}}},
    {{{-1.088f, 0.09f, -1.365f}, {1.088f, 0.75f, 1.365f}},
     {{-1.088f, 0.09f, -1.51f}, {1.088f, 2.25f, 1.365f}},
     {{-0.45f, 0.725f, -0.55f}, {0.45f, 1.225f, 2.25f}},
     0.85f, 1.3f, 0.9f, {0.68f, 0.1f, -1.3f},
     {{0.0f, 0.85f, 2.45f}}},
    {{{-1.344f, 0.075f, -1.2075f}, {1.344f, 0.9f, 1.2075f}},
     {{-1.344f, 0.075f, -1.405f}, {1.344f, 2.4f, 1.2075f}},
     {{-0.65f, 0.65f, -0.75f}, {0.65f, 1.45f, 1.45f}},
     1.05f, 1.15f, 1.05f, {0.84f, 0.1f, -1.15f},
     {{0.0f, 0.85f, 1.65f}, {-0.12207f, 0.85f, 1.64574f}, {0.12207f, 0.85f, 1.64574f}}},
    {{{-1.216f, 0.09f, -1.26f}, {1.216f, 0.75f, 1.26f}},
     {{-1.216f, 0.09f, -1.44f}, {1.216f, 2.25f, 1.26f}},
     {{-0.7f, 0.725f, -0.6f}, {0.7f, 1.225f, 1.6f}},
     0.95f, 1.2f, 0.9f, {0.76f, 0.1f, -1.2f},
     {{0.0f, 0.85f, 1.8f}, {-0.4f, 0.85f, 1.8f}, {0.4f, 0.85f, 1.8f}}},
    {{{-1.152f, 0.085f, -1.26f}, {1.152f, 0.8f, 1.26f}},
     {{-1.152f, 0.085f, -1.44f}, {1.152f, 2.3f, 1.26f}},
     {{-0.55f, 0.7125f, -0.65f}, {0.55f, 1.2625f, 1.85f}},
     0.9f, 1.2f, 0.95f, {0.72f, 0.1f, -1.2f},
     {{0.0f, 0.85f, 2.05f}, {-0.73534f, 0.85f, 1.92034f}, {0.0f, 0.85f, 2.05f},
      {0.73534f, 0.85f, 1.92034f}}},
    {{{-1.28f, 0.08f, -1.365f}, {1.28f, 0.85f, 1.365f}},
     {{-1.28f, 0.08f, -1.51f}, {1.28f, 2.35f, 1.365f}},
     {{-0.65f, 0.7125f, -0.75f}, {0.65f, 1.2625f, 1.85f}},
     1.0f, 1.3f, 1.0f, {0.8f, 0.1f, -1.3f},
     {{0.0f, 0.85f, 2.65f}, {-0.57176f, 0.85f, 2.58991f}, {0.57176f, 0.85f, 2.58991f},
      {-1.11853f, 0.85f, 2.41225f}, {1.11853f, 0.85f, 2.41225f}}},
    {{{-1.088f, 0.09f, -1.2075f}, {1.088f, 0.75f, 1.2075f}},
     {{-1.088f, 0.09f, -1.405f}, {1.088f, 2.25f, 1.2075f}},
     {{-0.5f, 0.675f, -0.6f}, {0.5f, 1.375f, 1.9f}},
     0.85f, 1.15f, 0.9f, {0.68f, 0.1f, -1.15f},
     {{0.0f, 0.85f, 2.1f}}},
    {{{-1.28f, 0.085f, -1.4175f}, {1.28f, 0.8f, 1.4175f}},
     {{-1.28f, 0.085f, -1.545f}, {1.28f, 2.3f, 1.4175f}},
     {{-0.6f, 0.7f, -0.7f}, {0.6f, 1.3f, 2.5f}},
     1.0f, 1.35f, 0.95f, {0.8f, 0.1f, -1.35f},
     {{0.0f, 0.85f, 2.7f}}},
};
const Box kBarBefore{{-1.02f, 2.61515f, -0.10112f}, {1.02f, 2.78485f, 0.10112f}};
constexpr float kNumberHeightBefore = 1.1f;  // since made larger to be read in play
constexpr float kPlayerDriveOneSecondBefore = 10.50428f;  // 10.5 and the push of its force
constexpr float kCompetitorSpeedBefore = 7.5f;
constexpr float kTolerance = 1e-4f;

void expectNear(const glm::vec3& found, const glm::vec3& expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(found[i], expected[i], kTolerance) << what << " axis " << i;
}

void expectNear(const Box& found, const Box& expected, const char* what) {
    expectNear(found.min, expected.min, what);
    expectNear(found.max, expected.max, what);
}

struct Template {
    bool player;
    int type;
};

void PrintTo(const Template& t, std::ostream* os) { *os << (t.player ? "player " : "competitor ") << t.type; }

std::string templateName(const ::testing::TestParamInfo<Template>& info) {
    return std::string(info.param.player ? "Player" : "Competitor") + std::to_string(info.param.type);
}

std::vector<Template> allTemplates() {
    std::vector<Template> out;
    for (bool player : {true, false})
        for (int type = 0; type < TankCatalog::kTypes; ++type) out.push_back({player, type});
    return out;
}

class TankTemplateScale : public ::testing::TestWithParam<Template> {};

TEST_P(TankTemplateScale, RootAtSixLooksCollidesAndFiresAsBefore) {
    const Template t = GetParam();
    const Reference& before = kBefore[t.type];
    const Measured m = measure(t.player, t.type);
    EXPECT_EQ(m.rootScale, TankCatalog::kRootScale);
    EXPECT_EQ(TankCatalog::kRootScale, 6.0f);
    expectNear(m.hull, t.player ? before.hull : before.competitorHull, "hull");
    expectNear(m.turret, before.turret, "turret");
    expectNear(m.bar, kBarBefore, "health bar");
    EXPECT_NEAR(m.collider.right, before.halfWidth, kTolerance);
    EXPECT_NEAR(m.collider.left, before.halfWidth, kTolerance);
    EXPECT_NEAR(m.collider.ahead, before.halfLength, kTolerance);
    EXPECT_NEAR(m.collider.behind, before.halfLength, kTolerance);
    EXPECT_NEAR(m.collider.top, before.top, kTolerance);
    ASSERT_EQ(m.muzzles.size(), before.muzzles.size());
    for (size_t i = 0; i < m.muzzles.size(); ++i) expectNear(m.muzzles[i], before.muzzles[i], "muzzle");
    expectNear(m.dustTrailRight, before.dustTrailRight, "right dust trail");
    const glm::vec3 mirrored{-before.dustTrailRight.x, before.dustTrailRight.y, before.dustTrailRight.z};
    expectNear(m.dustTrailLeft, mirrored, "left dust trail");
    EXPECT_NEAR(m.numberHeight, kNumberHeightBefore, kTolerance);
}

TEST_P(TankTemplateScale, DrivesAsFastAsBeforeOnOpenGround) {
    const Template t = GetParam();
    if (t.player) EXPECT_NEAR(playerDriveOneSecond(t.type), kPlayerDriveOneSecondBefore, 1e-3f);
    else EXPECT_NEAR(competitorSpeed(t.type), kCompetitorSpeedBefore, 1e-3f);
}

// A root at the enlarge skill's 7 or a boss's 6.2 makes the tank that much larger than at 6,
// collider included.
TEST_P(TankTemplateScale, EnlargeAndBossScalesGrowTheHullAndItsCollider) {
    const Template t = GetParam();
    const Reference& before = kBefore[t.type];
    for (float scale : {7.0f, 6.2f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const float grow = scale / TankCatalog::kRootScale;
        const Measured m = measure(t.player, t.type, scale);
        const Box& hull = t.player ? before.hull : before.competitorHull;
        expectNear(m.hull, Box{hull.min * grow, hull.max * grow}, "hull");
        EXPECT_NEAR(m.collider.right, before.halfWidth * grow, kTolerance);
        EXPECT_NEAR(m.collider.ahead, before.halfLength * grow, kTolerance);
        EXPECT_NEAR(m.collider.top, before.top * grow, kTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, TankTemplateScale, ::testing::ValuesIn(allTemplates()), templateName);

} // namespace
} // namespace ta
