// A small deathmatch stage for the player's tank: the controller with its containers, a flat
// arena with a camera, the controls overlay, the fire button, and competitors placed by hand.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "content/ControlsOverlay.h"
#include "content/GameContent.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/TankShooting.h"
#include "state/GeneralScript.h"

namespace ta::testing {

constexpr double kFrame = 1.0 / 60.0;

inline const char* const kCannonSounds[] = {"BulletNormal", "BulletCrane",    "Bulletx5",  "BulletPhao",
                                            "BulletBomb",   "BulletLienThanh", "Bullet1x3", "Bullet3Timesx3",
                                            "BulletDuoi",   "BulletLaser"};

struct PlayerArena : ::testing::Test {
    std::unique_ptr<Engine> engine;
    GameManager* gm = nullptr;
    GameObject* fireButton = nullptr;

    void SetUp() override {
        GeneralScript::restoreInitialValues();
        engine = std::make_unique<Engine>();
        GameContent::registerAll(*engine);
        engine->service<EventSystem>();
        AudioService& audio = engine->service<AudioService>();
        for (const char* s : kCannonSounds) audio.clips().add(s, 0.2f);
        audio.clips().add("TankExplosion", 1.0f);
        engine->build([&] { buildStage(); });
        engine->build([&] { ControlsOverlay::build(*engine); });
    }
    void TearDown() override {
        engine.reset();
        GeneralScript::restoreInitialValues();
    }

    // A fresh stage, for tests that walk a table of whole battles.
    void restart() {
        TearDown();
        SetUp();
    }

    virtual ~PlayerArena() = default;
    // The battle the tanks play in: the deathmatch controller with its containers.
    virtual void buildStage() {
        GameObject* root = engine->createObject("MainGame");
        gm = root->addComponent<GameManager>();
        Transform& r = root->transform();
        gm->assetsNT = engine->createObject("AssetsNT", &r);
        gm->maps = engine->createObject("Maps", &r);
        gm->tankPlayerNT = engine->createObject("TankPlayerNT", &r);
        gm->competitorNT = engine->createObject("CompetitorNT", &r);
        gm->prefabMaps = {Prefab("FlatArena", [](GameObject& arena) {
            Engine& e = arena.engine();
            e.createObject("flat", &arena.transform());
            GameObject* rig = e.createObject("CameraRig", &arena.transform());
            GameObject* cam = e.createObject("ArenaCamera", &rig->transform());
            cam->transform().setLocalPosition({0, 34, -30});
            cam->transform().lookAt({0, 0, -2});
            cam->addComponent<Camera>();
        })};
        gm->btnShoot = buildFireButton(r);
    }
    // The HUD's fire button, whose first child shows the reload.
    GameObject* buildFireButton(Transform& parent) {
        GameObject* hud = UiFactory::canvas(*engine, "HUD", &parent);
        fireButton = UiFactory::panel(*engine, "BtnShoot", hud->transform(), {1, 0}, {-230, 230}, {260, 260}, {1, 0, 0, 1});
        GameObject* reload = UiFactory::panel(*engine, "Reload", fireButton->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260}, {0, 0, 0, 0.5f});
        reload->getComponent<Image>()->setRaycastTarget(false);
        ControlsOverlay::equipFireButton(*fireButton);
        return fireButton;
    }

    // The player's tank of a type, facing +Z, with its turret already on its own.
    GameObject* player(int type, const glm::vec3& at = {0, 0, 0}) {
        GeneralScript::chooseTanks = type;
        GameObject* tank = engine->instantiate(TankCatalog::playerTank(type), at, glm::quat(1, 0, 0, 0),
                                               &gm->tankPlayerNT->transform());
        gm->targetTank[0] = &tank->transform();
        engine->frame(kFrame);
        return tank;
    }
    // A box tagged as a deathmatch competitor, entry `slot` (1 to 3) of the target list.
    GameObject* competitor(int slot, const glm::vec3& at) {
        GameObject* c = engine->createObject("Competitor" + std::to_string(slot), &gm->competitorNT->transform());
        c->setTag("CompetitorMode1");
        c->transform().setPosition(at);
        c->addComponent<Rigidbody>()->setIsKinematic(true);
        c->addComponent<BoxCollider>()->setSize({2, 1.5f, 2.5f});
        gm->targetTank[static_cast<size_t>(slot)] = &c->transform();
        return c;
    }

    TankShooting& cannon() { return *TankShooting::Instance(); }
    HeadlessAudioBackend& audioLog() { return *engine->service<AudioService>().headless(); }
    // Shells under the effects container (the turret and burst effects there have no body).
    std::vector<GameObject*> shells() const {
        std::vector<GameObject*> out;
        for (Transform* t : gm->assetsNT->transform().children())
            if (t->gameObject().getComponent<Rigidbody>() && !t->gameObject().destroyPending()) out.push_back(&t->gameObject());
        return out;
    }
    int shellsInFlight() const { return static_cast<int>(shells().size()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    // A press (or release) on the fire button, as a thumb makes it.
    void touchFireButton(bool down) {
        const glm::vec2 at = rectTransformOf(*fireButton).screenRect().center();
        engine->input().pushPointer({3, down ? PointerPhase::Down : PointerPhase::Up, at});
    }
};

} // namespace ta::testing
