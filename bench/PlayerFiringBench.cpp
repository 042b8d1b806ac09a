// A headless frame with the player's tank holding fire with bullet type 2 (five shells a shot)
// against four targets, over ten seconds of game time; reports frames per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/GameManager.h"
#include "content/ControlsOverlay.h"
#include "content/GameContent.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/GeneralScript.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerBattle = 600;  // ten seconds
constexpr int kSpreadType = 2;
constexpr int kTargets = 4;
constexpr float kTargetDistance = 5.5f;

// The deathmatch controller with its containers, the overlay, the fire button held down, the
// player's tank and four targets in front of it.
std::unique_ptr<ta::Engine> firingStage() {
    // These values are static and outlive an engine, so each stage starts by resetting them. The
    // tank choice comes after the reset, which could otherwise overwrite it.
    ta::GeneralScript::restoreInitialValues();
    ta::GeneralScript::chooseTanks = kSpreadType;
    auto engine = std::make_unique<ta::Engine>();
    ta::GameContent::registerAll(*engine);
    engine->service<ta::EventSystem>();
    ta::GameManager* gm = nullptr;
    ta::GameObject* fire = nullptr;
    engine->build([&] {
        ta::GameObject* root = engine->createObject("MainGame");
        gm = root->addComponent<ta::GameManager>();
        ta::Transform& r = root->transform();
        gm->assetsNT = engine->createObject("AssetsNT", &r);
        gm->tankPlayerNT = engine->createObject("TankPlayerNT", &r);
        gm->competitorNT = engine->createObject("CompetitorNT", &r);
        gm->maps = engine->createObject("Maps", &r);
        // The only map builds nothing, so no walls stand between the cannon and the targets.
        gm->prefabMaps = {ta::Prefab("Empty", [](ta::GameObject&) {})};
        ta::GameObject* hud = ta::UiFactory::canvas(*engine, "HUD", &r);
        fire = ta::UiFactory::panel(*engine, "BtnShoot", hud->transform(), {1, 0}, {-230, 230}, {260, 260}, {1, 0, 0, 1});
        // This panel covers the whole button at the same size. It must not catch the pointer, or
        // the press below would land on it and not on the button.
        ta::UiFactory::panel(*engine, "Reload", fire->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260}, {0, 0, 0, 0.5f})
            ->getComponent<ta::Image>()
            ->setRaycastTarget(false);
        ta::ControlsOverlay::equipFireButton(*fire);
        gm->btnShoot = fire;
    });
    ta::ControlsOverlay::build(*engine);
    ta::GameObject* tank = engine->instantiate(ta::TankCatalog::playerTank(kSpreadType), {0, 0, 0}, glm::quat(1, 0, 0, 0),
                                               &gm->tankPlayerNT->transform());
    gm->targetTank[0] = &tank->transform();
    for (int i = 0; i < kTargets; ++i) {
        ta::GameObject* t = engine->createObject("Target" + std::to_string(i), &gm->competitorNT->transform());
        t->setTag("CompetitorMode1");
        // The targets stand in a fan at -30, -10, 10 and 30 degrees from the z axis, all 5.5 units
        // from the player. The first is at about x = -2.75, z = 4.76.
        const float yaw = glm::radians(-30.0f + 20.0f * static_cast<float>(i));
        t->transform().setPosition({std::sin(yaw) * kTargetDistance, 0, std::cos(yaw) * kTargetDistance});
        // Kinematic bodies are not pushed by hits, so the targets keep their places.
        t->addComponent<ta::Rigidbody>()->setIsKinematic(true);
        t->addComponent<ta::BoxCollider>()->setSize({2, 1.5f, 2.5f});
        // Slot 0 holds the player, so the first three targets take slots 1 to 3. The fourth stands
        // in the scene without a slot.
        if (i < 3) gm->targetTank[static_cast<size_t>(i + 1)] = &t->transform();
    }
    // The press goes to the middle of the button's rectangle on screen, so the button must already
    // be laid out. No release is ever sent, which keeps the fire held, and the frame takes in the
    // press before any timing starts.
    const glm::vec2 at = ta::rectTransformOf(*fire).screenRect().center();
    engine->input().pushPointer({1, ta::PointerPhase::Down, at});
    engine->frame(kFrame);
    return engine;
}

void BM_PlayerFiringFrame(benchmark::State& state) {
    std::unique_ptr<ta::Engine> engine = firingStage();
    int frame = 0;
    for (auto _ : state) {
        // After 600 frames the battle starts afresh, with the rebuild outside the timing. The old
        // engine is destroyed before the new stage resets the shared values. The 1800 iterations
        // make three battles and two rebuilds.
        if (frame == kFramesPerBattle) {
            state.PauseTiming();
            engine.reset();
            engine = firingStage();
            frame = 0;
            state.ResumeTiming();
        }
        engine->frame(kFrame);
        ++frame;
    }
    // kIsRate divides the number of iterations by the measured time, giving frames per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Outside the timing: the most shells in flight over one more reload, to show the cannon fires.
    size_t most = 0;
    // 90 frames are 1.5 seconds of game time. The largest count is kept because shells come and go
    // between shots.
    for (int i = 0; i < 90; ++i) {
        engine->frame(kFrame);
        most = std::max(most, engine->findObjectsWithTag("ShellPlayer").size());
    }
    state.counters["shells_in_flight_max"] = static_cast<double>(most);
    // The engine goes first, so nothing of the battle is alive when the shared values are put back
    // for the next benchmark.
    engine.reset();
    ta::GeneralScript::restoreInitialValues();
}
BENCHMARK(BM_PlayerFiringFrame)->Iterations(kFramesPerBattle * 3);

} // namespace
