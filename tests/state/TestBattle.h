// A second, minimal battle controller: what the battle seam offers, set by hand, so that the
// combat components can be shown to work in any battle that publishes it, not only the deathmatch.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/Camera.h"
#include "state/BattleSeam.h"

namespace ta::testing {

class TestBattle : public Component, public BattleSeam {
public:
    Ref<GameObject> tankPlayerNT, competitorNT, btnShoot, assetsNT;
    Ref<Camera> cam;
    std::vector<Ref<Transform>> targetTank;
    int shakes = 0;

    void awake() override { publish(*this); }
    void onDestroy() override { withdraw(); }

    Transform* playerTankContainer() const override { return transformOf(tankPlayerNT); }
    Transform* competitorContainer() const override { return transformOf(competitorNT); }
    std::span<const Ref<Transform>> targetList() const override { return targetTank; }
    Camera* arenaCamera() const override { return cam.get(); }
    void shakeCamera() override { ++shakes; }
    GameObject* fireButton() const override { return btnShoot.get(); }
    GameObject* effectsContainer() const override { return assetsNT.get(); }

private:
    static Transform* transformOf(const Ref<GameObject>& o) { return o ? &o->transform() : nullptr; }
};

} // namespace ta::testing
