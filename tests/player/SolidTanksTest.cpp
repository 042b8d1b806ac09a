// Tanks are solid: the real tank templates driven at the real arenas' outer walls stay inside,
// tanks that meet never sink into each other, and open ground keeps the driving speeds.
#include "PlayerArena.h"

#include <array>
#include <functional>

#include "ai/CompetitorMovement.h"
#include "content/ArenaCatalog.h"
#include "maps/MapTraps.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"

namespace ta::testing {
namespace {

constexpr double kStep = 0.02;        // one physics step per frame
constexpr float kWallSlack = 0.01f;   // how far a hull may reach past a wall's inner face
constexpr float kOverlapSlack = 0.05f;
constexpr float kPlayerSpeed = 10.5f;
constexpr float kBoostedSpeed = 12.5f;
constexpr float kCompetitorSpeed = 7.5f;

using Footprint = std::array<glm::vec2, 4>;

// The corners of a tank's hull box seen from above, whatever scale its template builds it at.
Footprint footprint(const GameObject& tank) {
    const BoxCollider* box = tank.getComponentInChildren<BoxCollider>();
    EXPECT_NE(box, nullptr);
    if (!box) return {};
    const Transform& t = box->transform();
    const glm::vec3 scale = t.lossyScale();
    const glm::vec3 half = box->size() * scale * 0.5f;
    const glm::vec3 centre = t.position() + t.rotation() * (box->center() * scale);
    Footprint f;
    int i = 0;
    for (const float sx : {-1.0f, 1.0f})
        for (const float sz : {-1.0f, 1.0f}) {
            const glm::vec3 c = centre + t.rotation() * glm::vec3(sx * half.x, 0, sz * half.z);
            f[static_cast<size_t>(i++)] = {c.x, c.z};
        }
    return f;
}

float reachAlong(const Footprint& f, const glm::vec2& direction) {
    float most = -1e9f;
    for (const glm::vec2& c : f) most = std::max(most, glm::dot(c, direction));
    return most;
}

// How deep two footprints overlap (separating axes); negative: the gap between them.
float overlapDepth(const Footprint& a, const Footprint& b) {
    float depth = 1e9f;
    for (const Footprint* f : {&a, &b})
        for (const glm::vec2 edge : {(*f)[1] - (*f)[0], (*f)[2] - (*f)[0]}) {
            const glm::vec2 axis = glm::normalize(glm::vec2(-edge.y, edge.x));
            float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f;
            for (const glm::vec2& c : a) minA = std::min(minA, glm::dot(c, axis)), maxA = std::max(maxA, glm::dot(c, axis));
            for (const glm::vec2& c : b) minB = std::min(minB, glm::dot(c, axis)), maxB = std::max(maxB, glm::dot(c, axis));
            depth = std::min(depth, std::min(maxA, maxB) - std::max(minA, minB));
        }
    return depth;
}

float yawTowards(const glm::vec2& direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

struct Wall {
    const char* name;
    glm::vec2 outward;
};
const Wall kWalls[] = {{"north", {0, 1}}, {"south", {0, -1}}, {"east", {1, 0}}, {"west", {-1, 0}}};
constexpr float kStartFromCentre = 20.0f;  // 5 units short of the wall, clear of every obstacle

struct SolidTanks : PlayerArena {
    void arena(int kind) {
        GameObject* a = engine->instantiate(ArenaCatalog::arena(kind), &gm->maps->transform());
        // Off, as a battle builds its first arena: only the tanks' own driving meets the walls.
        if (auto* hazards = a->getComponent<MapTraps>()) hazards->setEnabled(false);
        engine->frame(kStep);
    }
    // A competitor from the real template, placed and tagged as the deathmatch spawns one, its
    // start already run. It drives towards `goal` and takes no new wander point or target.
    CompetitorMovement* competitor(int type, const glm::vec3& at, const glm::vec3& goal) {
        const glm::vec3 to = goal - at;
        const glm::quat facing = glm::angleAxis(glm::radians(yawTowards({to.x, to.z})), glm::vec3(0, 1, 0));
        GameObject* tank = nullptr;
        engine->build([&] {
            tank = engine->instantiate(TankCatalog::competitorTank(type), at, facing);
            tank->setTag("CompetitorMode1");
            tank->transform().setParent(&gm->competitorNT->transform());
        });
        tank->getComponent<NavMeshAgent>()->warp(at);
        engine->frame(0.001);  // its start, no physics step
        auto* m = tank->getComponent<CompetitorMovement>();
        m->delayTimeTakeNewTarget = 1000;
        m->delayTimeTakeNewPosition = 1000;
        m->listPositionToMove = {goal};
        return m;
    }
    void hold(const glm::vec2& axes) {
        engine->input().setAxisOverride("Horizontal1", axes.x);
        engine->input().setAxisOverride("Vertical1", axes.y);
    }
    void steps(int n, const std::function<void(int)>& afterEach = {}) {
        for (int i = 0; i < n; ++i) {
            engine->frame(kStep);
            if (afterEach) afterEach(i);
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Every arena: its outer walls and its open ground
// ---------------------------------------------------------------------------------------------
// One arena kind per case, so that the long holds run side by side.
struct SolidTanksInArena : SolidTanks, ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(EveryArena, SolidTanksInArena, ::testing::Range(0, ArenaCatalog::kArenas));

TEST_P(SolidTanksInArena, APlayerHeldAgainstEachOuterWallForTenSecondsStaysInside) {
    const int kind = GetParam();
    for (const Wall& w : kWalls)
        for (const bool boosted : {false, true}) {
            SCOPED_TRACE(::testing::Message() << w.name << " wall" << (boosted ? ", speed skill" : ""));
            restart();
            arena(kind);
            const glm::vec2 start = w.outward * kStartFromCentre;
            GameObject* tank = player(kind % TankCatalog::kTypes, {start.x, 0, start.y});
            GeneralScript::doubleSpeed = boosted;
            hold(w.outward);
            float deepest = -1e9f;
            steps(500, [&](int) { deepest = std::max(deepest, reachAlong(footprint(*tank), w.outward)); });
            EXPECT_LE(deepest, ArenaCatalog::kHalfSize + kWallSlack);
            EXPECT_GT(reachAlong(footprint(*tank), w.outward), ArenaCatalog::kHalfSize - 0.05f) << "it got there";
        }
}

TEST_P(SolidTanksInArena, CompetitorsDrivenAtEachOuterWallForTenSecondsStayInside) {
    const int kind = GetParam();
    arena(kind);
    std::vector<std::pair<const Wall*, GameObject*>> tanks;
    for (const Wall& w : kWalls) {
        const glm::vec2 start = w.outward * kStartFromCentre, beyond = w.outward * 40.0f;
        const int type = (kind + static_cast<int>(tanks.size())) % TankCatalog::kTypes;
        tanks.emplace_back(&w, &competitor(type, {start.x, 0, start.y}, {beyond.x, 0, beyond.y})->gameObject());
    }
    std::vector<float> deepest(tanks.size(), -1e9f);
    steps(500, [&](int) {
        for (size_t i = 0; i < tanks.size(); ++i)
            deepest[i] = std::max(deepest[i], reachAlong(footprint(*tanks[i].second), tanks[i].first->outward));
    });
    for (size_t i = 0; i < tanks.size(); ++i) {
        SCOPED_TRACE(tanks[i].first->name);
        EXPECT_LE(deepest[i], ArenaCatalog::kHalfSize + kWallSlack);
        EXPECT_GT(reachAlong(footprint(*tanks[i].second), tanks[i].first->outward), ArenaCatalog::kHalfSize - 0.05f);
    }
}

TEST_P(SolidTanksInArena, OpenGroundKeepsTheDrivingSpeeds) {
    const int kind = GetParam();
    struct Case {
        const char* name;
        bool competitor, boosted;
        float speed;
    };
    for (const Case& c : {Case{"player", false, false, kPlayerSpeed}, Case{"player with the speed skill", false, true, kBoostedSpeed},
                          Case{"competitor", true, false, kCompetitorSpeed}}) {
        SCOPED_TRACE(c.name);
        restart();
        arena(kind);
        // Along the southern lane, clear of every arena's obstacles, resting on the ground.
        const glm::vec3 from(-15, 0, -18);
        GameObject* tank = c.competitor ? &competitor(kind, from, {40, 0, -18})->gameObject() : player(kind, from);
        GeneralScript::doubleSpeed = c.boosted;
        hold(c.competitor ? glm::vec2(0, 0) : glm::vec2(1, 0));
        steps(1);  // the speed in force is taken once a frame, after the step
        const glm::vec3 p0 = tank->transform().position();
        steps(50);
        const glm::vec3 moved = tank->transform().position() - p0;
        // The player's tank also takes its move as a small force: a few millimetres more.
        EXPECT_NEAR(moved.x, 50 * kStep * c.speed, 0.01f);
        EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
        EXPECT_NEAR(tank->transform().position().y, 0.0f, 1e-4f);
    }
}

TEST_F(SolidTanks, APlayerTurningAgainstAWallNeverPokesIntoIt) {
    // Sliding along the wall nearly parallel to it, then swinging the nose into it.
    for (const Wall& w : kWalls) {
        SCOPED_TRACE(::testing::Message() << w.name << " wall");
        restart();
        arena(0);
        const glm::vec2 along(w.outward.y, -w.outward.x);
        const glm::vec2 start = w.outward * (ArenaCatalog::kHalfSize - 3.0f) - along * 10.0f;
        GameObject* tank = player(3, {start.x, 0, start.y});
        float deepest = -1e9f;
        auto track = [&](int) { deepest = std::max(deepest, reachAlong(footprint(*tank), w.outward)); };
        hold(along + 0.1f * w.outward);
        steps(100, track);
        hold(along + w.outward);
        steps(25, track);
        hold(w.outward);
        steps(25, track);
        EXPECT_LE(deepest, ArenaCatalog::kHalfSize + kWallSlack);
        EXPECT_GT(reachAlong(footprint(*tank), w.outward), ArenaCatalog::kHalfSize - 0.05f) << "it got there";
    }
}

// ---------------------------------------------------------------------------------------------
// Tanks meeting tanks
// ---------------------------------------------------------------------------------------------
TEST_F(SolidTanks, TanksThatMeetNeverSinkIntoEachOther) {
    // On an open lane of the first arena (z = -18, clear of its obstacles).
    struct Case {
        const char* name;
        glm::vec3 playerAt;
        glm::vec2 playerDrive, playerDriveLater;  // stick directions before and after step 20; zero stands still
        glm::vec3 competitorAt, competitorGoal;
        bool competitorDrives;
    };
    const Case cases[] = {
        {"the player into a still competitor's side", {-7, 0, -18}, {1, 0}, {1, 0}, {0, 0, -18}, {0, 0, -10}, false},
        {"the player slanting into a still competitor", {-7, 0, -19}, {1, 0.25f}, {1, 0.25f}, {0, 0, -18}, {10, 0, -18}, false},
        // Side by side, a hair apart, both facing north: turning east swings the nose into it.
        {"the player turning into a competitor beside it", {-1.96f, 0, -18}, {1, 0}, {1, 0}, {0, 0, -18}, {0, 0, -10}, false},
        {"a competitor chasing the still player", {0, 0, -18}, {0, 0}, {0, 0}, {8, 0, -18}, {0, 0, -18}, true},
        {"a competitor chasing the player's flank", {0, 0, -18}, {0, 0}, {0, 0}, {3, 0, -11}, {0, 0, -18}, true},
        // Its path runs through the player's side: it slides along while turning to its corner.
        {"a competitor brushing past the player", {0, 0, -18}, {0, 0}, {0, 0}, {8, 0, -16.8f}, {-8, 0, -16.8f}, true},
        {"head on", {-7, 0, -18}, {1, 0}, {1, 0}, {7, 0, -18}, {-7, 0, -18}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        arena(0);
        GameObject* tank = player(1, c.playerAt);
        CompetitorMovement* other = competitor(2, c.competitorAt, c.competitorGoal);
        gm->targetTank[1] = &other->transform();
        other->randomTank = &tank->transform();
        other->setEnabled(c.competitorDrives);
        const glm::vec3 otherStart = other->transform().position();
        hold(c.playerDrive);
        float deepest = -1e9f;
        int deepestStep = -1;
        steps(200, [&](int i) {
            if (i == 20) hold(c.playerDriveLater);
            const float d = overlapDepth(footprint(*tank), footprint(other->gameObject()));
            if (d > deepest) deepest = d, deepestStep = i;
        });
        EXPECT_LE(deepest, kOverlapSlack) << "at step " << deepestStep;
        EXPECT_GT(deepest, -0.05f) << "they met";
        if (!c.competitorDrives) {
            EXPECT_LT(glm::distance(other->transform().position(), otherStart), 0.05f) << "not carried along";
        }
    }
}

} // namespace
} // namespace ta::testing
