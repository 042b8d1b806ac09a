/*
 * Hangs a laser on each tower at start, then turns the towers every frame and, when isMeteorite is
 * set, drops a shower of meteorites with markers on a timer. update() also clears away the last
 * marker made, using a clock that MeteoriteShower() restarts.
 */
#include "maps/MapTraps1.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "state/BattleSeam.h"

namespace ta {

Transform* MapTraps1::turningPart(int i) const {
    Transform* tower = traps ? traps->transform().child(i) : nullptr;
    return tower ? tower->child(1) : nullptr;
}

Transform* MapTraps1::laserMount(int i) const {
    Transform* part = turningPart(i);
    Transform* arm = part ? part->child(0) : nullptr;
    return arm ? arm->child(0) : nullptr;
}

void MapTraps1::start() {
    if (traps) {
        // Each laser becomes a child of its mount, so it swings round with the turning part and
        // needs no steering of its own.
        for (int i = 0; i < traps->transform().childCount(); ++i)
            if (Transform* mount = laserMount(i))
                makeHazard(prefabLaser, mount->position(), mount->rotation(), mount, true);
    }
    // Replaces the value the field had before start.
    speed = kTurnSpeed;
}

void MapTraps1::update() {
    const float dt = Time::deltaTime();
    if (traps) {
        // Multiplied from the left, the turn goes about the parent's up axis even if the part is
        // tilted. A frame of 0.02 s at 60 degrees per second turns it 1.2 degrees.
        const glm::quat turn = glm::angleAxis(glm::radians(dt * speed), glm::vec3(0, 1, 0));
        for (int i = 0; i < traps->transform().childCount(); ++i)
            if (Transform* part = turningPart(i)) part->setLocalRotation(turn * part->localRotation());
    }
    if (isMeteorite) {
        timeFM += dt;
        if (timeFM >= kShowerSeconds) {
            timeFM = 0;
            MeteoriteShower();
        }
    }
    if (signalingTg) {
        timeDestroyEff += dt;
        if (timeDestroyEff >= kMarkerSeconds) {
            timeDestroyEff = 0;
            // Something else may already have asked for the marker's destruction; it is then only
            // let go.
            if (!signalingTg->destroyPending()) engine().destroy(signalingTg.get());
            signalingTg.reset();
        }
    }
}

void MapTraps1::MeteoriteShower() {
    // In the effects container, so that a new round's arena starts without the old sky's stones.
    GameObject* container = BattleSeam::currentEffectsContainer();
    Transform* parent = container ? &container->transform() : nullptr;
    for (int i = 0; i < kShowerSize; ++i) {
        const int x = Random::range(-15, 15);
        const int y = Random::range(15, 19);
        const int z = Random::range(-15, 15);
        const glm::vec3 at(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        meteorites = makeHazard(prefabMeteorite, at, glm::quat(1, 0, 0, 0), parent, true);
        // The marker takes the stone's x and z: a stone at (-4, 17, 9) is announced at (-4, 0.1,
        // 9).
        const glm::vec3 ground(at.x, kMarkerHeight, at.z);
        signalingTg = makeHazard(prefabSignalingTarget, ground, glm::quat(1, 0, 0, 0), parent, false);
        // Restarted with each marker, so the one finally kept in signalingTg gets its own time.
        timeDestroyEff = 0;
    }
}

} // namespace ta
