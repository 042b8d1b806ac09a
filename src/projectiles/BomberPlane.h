// A plane that drops five bombs from its drop point, one a second. It does not move by itself,
// and the bombs' own components deal the damage.
#pragma once

#include "platform/Component.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class Transform;

class BomberPlane : public Component {
public:
    static constexpr float kDropEvery = 1.0f;
    static constexpr int kBombs = 5;

    Prefab prefabsBomb;
    Ref<Transform> fileTransform;
    float timeBombDrop = 0;
    int timesBombDrop = 0;

    void update() override;

private:
    void dropBomb();
};

} // namespace ta
