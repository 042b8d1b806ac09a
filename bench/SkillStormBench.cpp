// Skill shots through the whole engine: four player-template tanks at the corners of a walled
// 60 by 60 ground, each firing one of the thirteen shot skills in turn every 0.5 s at four
// competitors in the middle, for 60 simulated seconds. Each tank has shot flags of its own, so
// the four fire side by side. Reports simulated seconds per wall-clock second.
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/state/TestBattle.h"
#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "content/GameContent.h"
#include "content/TankCatalog.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/SkillShotFlags.h"
#include "player/TankHealth.h"
#include "player/TankShooting.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace {

// Runs a fixed simulated battle and measures how fast the engine steps through it. The benchmark
// function resets the static battle settings, builds the scene in a fresh engine, then times only
// the loop of frames. During those frames a component on the scene's root object wakes every half
// simulated second, raises one skill flag for each tank and tops up the healths. The flag objects
// are held by the benchmark function and shared by pointer with that component, while each cannon
// gets a view of its own set. Shots and damage gather in a count that the benchmark reports at the
// end.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kBattleSeconds = 60.0;
constexpr float kShotEvery = 0.5f;
constexpr int kTanks = 4;
constexpr int kTargets = 4;
constexpr float kArenaHalf = 30.0f;
constexpr float kTankCorner = 20.0f;
constexpr float kTargetSpread = 6.0f;
constexpr int kHealth = 1000000;  // nobody dies: the storm goes on for the whole minute
constexpr std::array<int, kTanks> kTankTypes{0, 3, 5, 8};

// The thirteen shot skills by skill id, and the flag each raises on its cannon: the bomber
// plane's own, or a pending shot's.
struct ShotSkill {
    int id;
    bool plane;
    ta::SkillShot shot;  // not read for the plane
};
// The position in this array, not the id, sets the firing order. The ids run from 5 to 18 without
// 11.
constexpr std::array<ShotSkill, 13> kShotSkills{{
    {5, false, ta::SkillShot::BrokenStone}, {6, false, ta::SkillShot::Parallel},  {7, false, ta::SkillShot::Bullet3x9},
    {8, false, ta::SkillShot::HighRange},   {9, false, ta::SkillShot::TwoChasing}, {10, false, ta::SkillShot::Teleport},
    {12, false, ta::SkillShot::Bounce},     {13, true, ta::SkillShot::Bounce},     {14, false, ta::SkillShot::FireCracker},
    {15, false, ta::SkillShot::BombSmall},  {16, false, ta::SkillShot::Push},      {17, false, ta::SkillShot::Blood},
    {18, false, ta::SkillShot::Light},
}};

// Filled by the storm component through a pointer and cleared at the start of each iteration.
struct StormCount {
    long shots = 0;
    long damageToCompetitors = 0;
};

// Raises each tank's next shot skill every half second, and keeps everyone alive.
class SkillStorm : public ta::Component {
public:
    // Entry i here belongs with entry i of the flags, so both must be filled in the same order.
    std::vector<ta::Ref<ta::TankShooting>> cannons;
    std::vector<std::unique_ptr<ta::OwnSkillShotFlags>>* flags = nullptr;
    StormCount* count = nullptr;

    // The timer restarts from zero instead of keeping the remainder, so a frame raises at most one
    // round of shots, however long it was.
    void update() override {
        time_ += static_cast<float>(engine().time().deltaTime);
        if (time_ < kShotEvery) return;
        time_ = 0;
        for (size_t i = 0; i < cannons.size(); ++i) {
            // Neighbouring tanks are one skill apart, and the index wraps: with next_ at 12, the
            // four tanks take entries 12, 0, 1 and 2. As next_ grows by one a round, each tank
            // goes through all thirteen in thirteen rounds.
            const ShotSkill& skill = kShotSkills[(next_ + i) % kShotSkills.size()];
            ta::OwnSkillShotFlags& own = *(*flags)[i];
            // The plane has a flag of its own. Any other skill needs two raised together: the
            // general one and the entry for its kind of shot.
            if (skill.plane) own.bomberPlane = true;
            else own.isSkill = own.shots[static_cast<size_t>(skill.shot)] = true;
            // Counts flags raised, not projectiles seen in the scene.
            ++count->shots;
        }
        ++next_;
        for (ta::TankHealth* t : engine().findObjectsOfType<ta::TankHealth>()) t->m_CurrentHealth = kHealth;
        for (ta::CompetitorHealth* t : engine().findObjectsOfType<ta::CompetitorHealth>()) {
            // The loss since the last top-up is read before the health is reset: a competitor at
            // 999,940 adds 60. The first round only tops up, because the starting health is not
            // kHealth and the difference would count as damage.
            if (primed_) count->damageToCompetitors += kHealth - t->m_CurrentHealth;
            t->m_CurrentHealth = kHealth;
        }
        primed_ = true;
    }

private:
    float time_ = 0;
    size_t next_ = 0;
    bool primed_ = false;  // the healths were topped up once: what is missing since is damage
};

// The position is the centre of the box, so a wall 3 high placed at y 1.5 stands on the ground at
// y 0.
void wall(ta::Engine& engine, const glm::vec3& at, const glm::vec3& size) {
    ta::GameObject* w = engine.createObject("Wall");
    w->transform().setPosition(at);
    w->addComponent<ta::BoxCollider>()->setSize(size);
}

// A competitor as the tanks are laid out (root, hull, turret with a cannon that holds shields
// and does not fire), standing still.
ta::GameObject* target(ta::Engine& engine, ta::Transform& container, const glm::vec3& at) {
    ta::GameObject* root = engine.createObject("Competitor", &container);
    root->setTag(ta::Tags::kCompetitorMode1);
    // Raised by half the collider's height of 1.5, so its underside rests at ground level.
    root->transform().setPosition(at + glm::vec3(0, 0.75f, 0));
    root->addComponent<ta::BoxCollider>()->setSize({2, 1.5f, 2.5f});
    // Kinematic, so hits and pushes do not shift it from its place.
    root->addComponent<ta::Rigidbody>()->setIsKinematic(true);
    ta::GameObject* hull = engine.createObject("Hull", &root->transform());
    engine.createObject("HullMesh", &hull->transform());
    engine.createObject("Turret", &hull->transform())->addComponent<ta::CompetitorShooting>()->setEnabled(false);
    root->addComponent<ta::CompetitorHealth>();
    return root;
}

void buildStorm(ta::Engine& engine, std::vector<std::unique_ptr<ta::OwnSkillShotFlags>>& flags, StormCount& count) {
    engine.build([&] {
        ta::GameObject* root = engine.createObject("MainGame");
        auto* battle = root->addComponent<ta::testing::TestBattle>();
        battle->assetsNT = engine.createObject("AssetsNT", &root->transform());
        battle->tankPlayerNT = engine.createObject("TankPlayerNT", &root->transform());
        battle->competitorNT = engine.createObject("CompetitorNT", &root->transform());
        ta::GameObject* ground = engine.createObject("Ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<ta::BoxCollider>()->setSize({2 * kArenaHalf, 1, 2 * kArenaHalf});
        for (float side : {-1.0f, 1.0f}) {
            wall(engine, {side * kArenaHalf, 1.5f, 0}, {1, 3, 2 * kArenaHalf});
            wall(engine, {0, 1.5f, side * kArenaHalf}, {2 * kArenaHalf, 3, 1});
        }
        SkillStorm* storm = root->addComponent<SkillStorm>();
        storm->flags = &flags;
        storm->count = &count;
        for (int i = 0; i < kTanks; ++i) {
            // The low bit of i picks the side in x and the next bit the side in z: tank 0 stands
            // at (-20, -20), tank 1 at (20, -20), tank 2 at (-20, 20) and tank 3 at (20, 20).
            const float x = (i % 2 ? 1.0f : -1.0f) * kTankCorner;
            const float z = (i / 2 ? 1.0f : -1.0f) * kTankCorner;
            // Looking along (-x, 0, -z) turns each tank from its corner towards the middle, where
            // the competitors stand.
            ta::GameObject* tank =
                engine.instantiate(ta::TankCatalog::playerTank(kTankTypes[static_cast<size_t>(i)]), {x, 0, z},
                                   ta::lookRotation({-x, 0, -z}), &battle->tankPlayerNT->transform());
            auto* cannon = tank->getComponentInChildren<ta::TankShooting>();
            // Each set is allocated on its own, so its address holds when the vector grows after a
            // view of it was handed out.
            flags.push_back(std::make_unique<ta::OwnSkillShotFlags>());
            cannon->skillFlags = flags.back()->view();
            storm->cannons.emplace_back(cannon);
            // Only the first tank joins the target list, ahead of the four competitors added
            // below.
            if (i == 0) battle->targetTank.emplace_back(&tank->transform());
        }
        for (int i = 0; i < kTargets; ++i) {
            const float x = (i % 2 ? 1.0f : -1.0f) * kTargetSpread;
            const float z = (i / 2 ? 1.0f : -1.0f) * kTargetSpread;
            battle->targetTank.emplace_back(&target(engine, battle->competitorNT->transform(), {x, 0, z})->transform());
        }
    });
}

void BM_SkillStorm(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ta::Log::setConsoleLevel(ta::Log::Level::Error);
    double simSeconds = 0, wallSeconds = 0;
    StormCount count;
    size_t mostObjects = 0;
    for (auto _ : state) {
        // Cleared every iteration, so the shot and damage counters describe the last battle alone,
        // while the seconds add up over all of them and mostObjects keeps the highest of any.
        count = {};
        // These settings are static and outlast an engine, so they are put back before each battle
        // is built.
        ta::GeneralScript::restoreInitialValues();
        ta::GeneralScript::setMode(ta::BattleMode::Deathmatch);
        ta::Engine engine;
        ta::GameContent::registerAll(engine);
        std::vector<std::unique_ptr<ta::OwnSkillShotFlags>> flags;
        buildStorm(engine, flags, count);
        // Rounded rather than truncated, so a quotient a hair under 3600 does not lose a frame.
        const int frames = static_cast<int>(std::lround(kBattleSeconds / kFrame));
        // The clock starts once the scene is built, which keeps building out of sim_per_wall; the
        // library's own time per iteration still includes it.
        const auto start = Clock::now();
        for (int f = 0; f < frames; ++f) {
            engine.frame(kFrame);
            mostObjects = std::max(mostObjects, engine.objectCount());
        }
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        simSeconds += engine.time().unscaledTime;
    }
    // Leaves the mode as it was initially for whatever benchmark runs next in the process.
    ta::GeneralScript::restoreInitialValues();
    state.counters["sim_per_wall"] = simSeconds / wallSeconds;
    state.counters["skill_shots"] = static_cast<double>(count.shots);
    state.counters["most_objects"] = static_cast<double>(mostObjects);
    state.counters["competitor_damage"] = static_cast<double>(count.damageToCompetitors);
}
BENCHMARK(BM_SkillStorm)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
