// The volcano arena's hazard: every 3 s the four volcanoes erupt, each throwing a lava ball from
// its first vent and, a moment later, a slower one from its second vent, at angles drawn afresh.
#pragma once
#include <vector>

#include "maps/MapTraps.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace ta {

class ParticleSystem;

class MapTraps5 : public MapTraps {
public:
    static constexpr float kEruptionSeconds = 3.0f;
    static constexpr float kMostSecondWaveDelay = 2.5f;
    static constexpr float kFirstWaveSpeed = 15.0f;
    static constexpr float kSecondWaveSpeed = 10.0f;
    static constexpr float kBallScale = 0.7f;

    // --- scene data ---
    Prefab prefabStone;
    Ref<GameObject> traps;
    // Each volcano: first vent (child 0), second vent (child 1), eruption effect (child 2).
    std::vector<Ref<Transform>> volcano;

    float timeMake = 0;
    bool check = false;
    int rdX1 = 0, rdY1 = 0, rdX2 = 0, rdY2 = 0;
    SequenceHandle stVolcanic;

    void start() override;
    void update() override;
    void FirstWave();
    void SecondWave();

private:
    Sequence eruption();
    void showEruptionEffects(bool on);
    void anglesOfFirstWave(int i);
    void anglesOfSecondWave(int i);
    // A lava ball from child `vent` of volcano `i`, turned by the angles, thrown at `speed`.
    void throwBall(int i, int vent, int pitch, int yaw, float speed, bool playersInCampaign);

    std::vector<Ref<ParticleSystem>> eruptionEffects_;  // found once: they are stepped every frame
};

} // namespace ta
