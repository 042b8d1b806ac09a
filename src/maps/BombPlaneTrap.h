// The bomber plane of the airfield arena: its controller flies it across, and it drops a bomb
// every 0.2 s from its release point.
#pragma once
#include "maps/HazardPiece.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"

namespace ta {

class AudioSource;

class BombPlaneTrap : public HazardPiece {
public:
    static constexpr float kDropSeconds = 0.2f;
    static constexpr float kBombSpeed = 15.0f;

    Prefab prefabsBomb;
    Ref<Transform> fileBomb;
    float timeBombDrop = 0;
    bool check = false;  // the looping sound plays

    void start() override;
    void update() override;

private:
    void dropBomb();

    Ref<AudioSource> loopSound_;  // found once: the plane steps it every frame
};

} // namespace ta
