// A small battlefield for the shell tests: a ground box, tanks laid out like the game's (root with
// body, collider, tag and health; hull; turret with the competitor's cannon), stones, and shells
// that are struck by hand or flown into their targets through the physics step.
#pragma once
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "content/ExplosionLooks.h"
#include "maps/HealthStones.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerSkills.h"
#include "player/TankHealth.h"
#include "projectiles/ExplosiveBullet.h"
#include "projectiles/ShellD.h"
#include "projectiles/ShellExplosion.h"
#include "projectiles/ShellExplosionCompetitor.h"
#include "state/GeneralScript.h"

namespace ta::shelltest {

constexpr double kFrame = 1.0 / 60.0;
// Enough health that no test's hits kill a tank, so deaths never hide a missing hit.
constexpr int kPlentyOfHealth = 10000;

class ShellArena : public ::testing::Test {
protected:
    void SetUp() override {
        GeneralScript::restoreInitialValues();
        GeneralScript::setMode(BattleMode::Deathmatch);
    }
    void TearDown() override { GeneralScript::restoreInitialValues(); }

    GameObject* ground() {
        if (ground_) return ground_.get();
        GameObject* g = engine.createObject("Ground");
        g->transform().setPosition({0, -0.5f, 0});
        g->addComponent<BoxCollider>()->setSize({200, 1, 200});
        ground_ = g;
        return g;
    }

    // Root, hull (child 0) with its mesh child, turret (hull child 1).
    GameObject* tankBody(const std::string& name, const std::string& tag, const glm::vec3& position) {
        GameObject* root = engine.createObject(name);
        root->setTag(tag);
        root->transform().setPosition(position);
        root->addComponent<BoxCollider>()->setSize({1.5f, 1.0f, 2.0f});
        root->addComponent<Rigidbody>()->setIsKinematic(true);
        GameObject* hull = engine.createObject("Hull", &root->transform());
        engine.createObject("HullMesh", &hull->transform());
        engine.createObject("Turret", &hull->transform());
        return root;
    }

    TankHealth* player(const glm::vec3& position = {0, 0.5f, 0}) {
        GameObject* root = tankBody("PlayerTank", "Player", position);
        return root->addComponent<TankHealth>();
    }

    CompetitorHealth* competitor(const glm::vec3& position, const std::string& tag = "CompetitorMode1") {
        GameObject* root = tankBody("Competitor" + std::to_string(++competitors_), tag, position);
        GameObject* turret = &root->transform().child(0)->child(1)->gameObject();
        // The cannon holds the shields; it must not fire in these tests.
        turret->addComponent<CompetitorShooting>()->setEnabled(false);
        return root->addComponent<CompetitorHealth>();
    }

    static CompetitorShooting& cannonOf(CompetitorHealth& tank) {
        return *tank.transform().child(0)->child(1)->gameObject().getComponent<CompetitorShooting>();
    }
    GameObject* giveShield(CompetitorHealth& tank, bool timed) {
        GameObject* s = engine.createObject(timed ? "Shield2" : "Shield", &tank.transform());
        (timed ? cannonOf(tank).shield2 : cannonOf(tank).shield) = s;
        return s;
    }

    HealthStones* stone(const glm::vec3& position) {
        GameObject* s = engine.createObject("Stone");
        s->setTag("BrokenHealthTerrain");
        s->transform().setPosition(position);
        s->addComponent<BoxCollider>();
        return s->addComponent<HealthStones>();
    }

    // A shell with a small trigger sphere and a body that gravity leaves alone, given the burst
    // look its template would hand over.
    template <class Shell>
    Shell* shell(const glm::vec3& position, const std::string& tag = "Untagged") {
        GameObject* s = engine.createObject("Shell");
        s->setTag(tag);
        s->transform().setPosition(position);
        auto* sphere = s->addComponent<SphereCollider>();
        sphere->setRadius(0.2f);
        sphere->setIsTrigger(true);
        s->addComponent<Rigidbody>()->setUseGravity(false);
        Shell* component = s->addComponent<Shell>();
        if constexpr (std::is_base_of_v<ExplosiveBullet, Shell> || std::is_same_v<Shell, ShellExplosion> ||
                      std::is_same_v<Shell, ShellExplosionCompetitor> || std::is_same_v<Shell, ShellD>)
            ExplosionLooks::handOver(*component);
        return component;
    }

    // Runs one frame so that starts run and every tank's health is set, then tops the health up.
    void settle() {
        engine.frame(kFrame);
        for (TankHealth* t : engine.findObjectsOfType<TankHealth>()) t->m_CurrentHealth = kPlentyOfHealth;
        for (CompetitorHealth* t : engine.findObjectsOfType<CompetitorHealth>()) t->m_CurrentHealth = kPlentyOfHealth;
    }

    static int lost(const TankHealth& t) { return kPlentyOfHealth - t.m_CurrentHealth; }
    static int lost(const CompetitorHealth& t) { return kPlentyOfHealth - t.m_CurrentHealth; }

    static Collider& colliderOf(Component& c) { return *c.gameObject().getComponent<Collider>(); }

    // A data folder of its own, empty until a test writes a progress file there.
    ta::testing::TempFolder folder;
    Engine engine{[&] { EngineConfig c; c.dataFolder = folder.path(); return c; }()};

private:
    Ref<GameObject> ground_;
    int competitors_ = 0;
};

} // namespace ta::shelltest
