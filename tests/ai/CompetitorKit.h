// Small competitor tanks for the AI tests: the shared tank layout (root, hull with its mesh first
// and the turret second, turret mesh first) without the content's looks, and a clean game state.
#pragma once
#include <memory>

#include "ai/CompetitorHealth.h"
#include "ai/CompetitorShooting.h"
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "state/GeneralScript.h"

namespace ta::aitest {

constexpr double kFrame = 1.0 / 60.0;

struct MiniTank {
    GameObject* root = nullptr;
    GameObject* hullMesh = nullptr;
    GameObject* turret = nullptr;
    GameObject* turretMesh = nullptr;
};

// The layout only; components are added by the caller inside the same build.
inline MiniTank miniTankLayout(Engine& engine, const std::string& name, Transform* parent = nullptr) {
    MiniTank t;
    t.root = engine.createObject(name, parent);
    GameObject* hull = engine.createObject("Hull", &t.root->transform());
    t.hullMesh = engine.createObject("HullMesh", &hull->transform());
    t.hullMesh->addComponent<MeshRenderer>(MeshKind::Box, Material("Hull"));
    t.turret = engine.createObject("Turret", &hull->transform());
    t.turretMesh = engine.createObject("TurretMesh", &t.turret->transform());
    t.turretMesh->addComponent<MeshRenderer>(MeshKind::Box, Material("Turret"));
    return t;
}

// Every test starts and ends with the process-wide state at its start values.
struct CleanState {
    CleanState() { GeneralScript::restoreInitialValues(); }
    ~CleanState() { GeneralScript::restoreInitialValues(); }
};

} // namespace ta::aitest
