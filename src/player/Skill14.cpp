/*
 * Runs a plane's bombing by adding up frame time: start schedules the plane's removal, and update
 * drops bombs until the count is used up.
 */
#include "player/Skill14.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/ShotBy.h"
#include "state/BattleSeam.h"

namespace ta {

void Skill14::start() {
    assetsNT_ = BattleSeam::currentEffectsContainer();
    engine().destroy(&gameObject(), kLifetime);
}

void Skill14::update() {
    SkillSoundLoop::update();
    const float dt = Time::deltaTime();
    timeDestroy += dt;
    timeBombDrop += dt;
    if (timeBombDrop < kDropEvery || timesBomb >= kBombs) return;
    // Time beyond the interval is discarded, so frames of 0.15 s give a bomb every 0.3 s, never
    // two in one frame.
    timeBombDrop = 0;
    // Counted before dropBomb, so a drop without a prefab still uses one up.
    ++timesBomb;
    dropBomb();
}

void Skill14::dropBomb() {
    Transform* from = fileBomb ? fileBomb.get() : &transform();
    if (!prefabsBomb) return;
    GameObject* bomb = engine().instantiate(prefabsBomb, from->position(), from->rotation());
    if (!bombTag.empty()) bomb->setTag(bombTag);
    ShotBy::markLike(*bomb, gameObject());
    if (assetsNT_) bomb->transform().setParent(&assetsNT_->transform());
    if (Rigidbody* body = bomb->getComponent<Rigidbody>()) body->setVelocity(from->forward() * kBombSpeed);
}

} // namespace ta
