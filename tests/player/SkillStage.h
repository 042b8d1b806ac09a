// A small battle for the skill slots: a minimal battle controller (the seam set by hand), the HUD's
// three skill buttons, the skill slots with the game's own effect templates, and the player's tank
// of the game's template with its root at scale 6, the scale the skills grow and shrink it from.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/FrameSteps.h"
#include "../platform/TempFolder.h"
#include "../state/TestBattle.h"

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "content/GameContent.h"
#include "content/SkillHud.h"
#include "content/SkillTemplates.h"
#include "content/TankCatalog.h"
#include "content/UiFactory.h"
#include "platform/Engine.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerSkills.h"
#include "player/TankHealth.h"
#include "player/TankTurrentMovement.h"
#include "state/GeneralScript.h"
#include "state/Tags.h"

namespace ta::skilltest {

constexpr double kFrame = testing::kTestFrame;
constexpr float kRootScale = PlayerSkills::kNormalScale;

class SkillStage : public ::testing::Test {
protected:
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Deathmatch);
        GameContent::registerAll(engine);
        engine.service<EventSystem>();
        engine.build([&] { buildBattle(); });
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    void buildBattle() {
        GameObject* root = engine.createObject("MainGame");
        battle = root->addComponent<testing::TestBattle>();
        battle->assetsNT = engine.createObject("AssetsNT", &root->transform());
        battle->tankPlayerNT = engine.createObject("TankPlayerNT", &root->transform());
        battle->competitorNT = engine.createObject("CompetitorNT", &root->transform());
        skills = root->addComponent<PlayerSkills>();
        SkillTemplates::equip(*skills);
        GameObject* hud = UiFactory::canvas(engine, "HUD", &root->transform());
        SkillHud::build(engine, hud->transform(), *skills);
    }

    // The player's tank of type 0 at scale 6, entry 0 of the target list, settled for a frame.
    GameObject* spawnTank(const glm::vec3& at = {0, 0, 0}) {
        GameObject* t = nullptr;
        engine.build([&] {
            t = engine.instantiate(TankCatalog::playerTank(0), at, glm::quat(1, 0, 0, 0), &battle->tankPlayerNT->transform());
            t->transform().setLocalScale(glm::vec3(kRootScale));
        });
        battle->targetTank.assign(1, &t->transform());
        tank = t;
        engine.frame(kFrame);
        return t;
    }
    // A competitor laid out as the tanks are (root with body, collider, tag and health; hull;
    // turret with a cannon that holds the shields and does not fire), tagged for its battle.
    GameObject* competitor(const glm::vec3& at, const char* tag) {
        GameObject* root = nullptr;
        engine.build([&] {
            root = engine.createObject("Competitor", &battle->competitorNT->transform());
            root->setTag(tag);
            root->transform().setPosition(at);
            root->addComponent<BoxCollider>()->setSize({2, 1.5f, 2.5f});
            root->addComponent<Rigidbody>()->setIsKinematic(true);
            GameObject* hull = engine.createObject("Hull", &root->transform());
            engine.createObject("HullMesh", &hull->transform());
            GameObject* turret = engine.createObject("Turret", &hull->transform());
            turret->addComponent<CompetitorShooting>()->setEnabled(false);
            root->addComponent<CompetitorHealth>();
        });
        return root;
    }
    // A ground below the tanks, so that falling shells have something to strike.
    GameObject* ground() {
        GameObject* g = engine.createObject("Ground");
        g->transform().setPosition({0, -0.5f, 0});
        g->addComponent<BoxCollider>()->setSize({200, 1, 200});
        return g;
    }
    void open(int s1, int s2, int s3) {
        GeneralScript::chooseSkill1 = s1;
        GeneralScript::chooseSkill2 = s2;
        GeneralScript::chooseSkill3 = s3;
        skills->Open();
    }
    void frames(int n) { testing::runFrames(engine, n); }
    // Frames until the predicate holds; -1 when it never does within `max`.
    template <class P>
    int framesUntil(P pred, int max = 2000) {
        return testing::framesUntil(engine, pred, max);
    }
    // A tap on skill button `slot` (0 to 2), as a finger makes it: down this frame, up the next.
    void tap(int slot) {
        GameObject& button = skills->skills[static_cast<size_t>(slot)].button->gameObject();
        const glm::vec2 at = rectTransformOf(button).screenRect().center();
        engine.input().pushPointer({7, PointerPhase::Down, at});
        engine.frame(kFrame);
        engine.input().pushPointer({7, PointerPhase::Up, at});
        engine.frame(kFrame);
    }
    TankHealth& health() { return *tank->getComponent<TankHealth>(); }
    Transform& turret() { return TankTurrentMovement::Instance()->transform(); }
    HeadlessAudioBackend& audioLog() { return *engine.service<AudioService>().headless(); }
    // Children of the tank named after a template's copy, not on their way out.
    int copiesOnTank(const std::string& name) const {
        int n = 0;
        for (Transform* c : tank->transform().children())
            if (c->gameObject().name() == name && !c->gameObject().destroyPending()) ++n;
        return n;
    }
    // Objects at the scene root named so, not on their way out.
    std::vector<GameObject*> rootObjects(const std::string& name) const {
        std::vector<GameObject*> out;
        for (GameObject* o : engine.rootObjects())
            if (o->name() == name && !o->destroyPending()) out.push_back(o);
        return out;
    }

    testing::TempFolder folder;
    Engine engine{[&] { EngineConfig c; c.dataFolder = folder.path(); return c; }()};
    testing::TestBattle* battle = nullptr;
    PlayerSkills* skills = nullptr;
    GameObject* tank = nullptr;
};

} // namespace ta::skilltest
