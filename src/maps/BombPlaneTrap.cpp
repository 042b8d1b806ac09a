/*
 * Counts frame time and releases a bomb with a forward velocity each time the interval has passed,
 * stepping the plane's looping sound along the way.
 */
#include "maps/BombPlaneTrap.h"

#include "combat/SkillSoundLoop.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "state/BattleModeRules.h"
#include "state/BattleSeam.h"
#include "state/Tags.h"

namespace ta {

void BombPlaneTrap::start() { loopSound_ = getComponent<AudioSource>(); }

void BombPlaneTrap::update() {
    SkillSoundLoop::step(loopSound_.get(), check);
    timeBombDrop += Time::deltaTime();
    if (timeBombDrop < kDropSeconds) return;
    // Starting again from zero drops the overshoot, so a frame of 0.5 s still releases one bomb,
    // not two.
    timeBombDrop = 0;
    dropBomb();
}

void BombPlaneTrap::dropBomb() {
    if (!prefabsBomb || !fileBomb) return;
    GameObject* container = BattleSeam::currentEffectsContainer();
    GameObject* bomb = engine().instantiate(prefabsBomb, fileBomb->position(), fileBomb->rotation(),
                                            container ? &container->transform() : nullptr);
    // Only campaign bombs are retagged; in other modes they keep the prefab's tag.
    if (BattleModeRules::current().is(BattleMode::Campaign)) bomb->setTag(Tags::kShellPlayer);
    if (auto* body = bomb->getComponent<Rigidbody>()) body->setVelocity(fileBomb->forward() * kBombSpeed);
}

} // namespace ta
