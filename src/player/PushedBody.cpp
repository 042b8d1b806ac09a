/*
 * Stores a body's drag values in a component added to the body's object, and writes them back once
 * the time since the last push is up, then removes itself.
 */
#include "player/PushedBody.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace ta {

void PushedBody::remember(Rigidbody& body) {
    PushedBody* pushed = body.getComponent<PushedBody>();
    // A component that has already restored but is still waiting for removal no longer acts, so a
    // new push then needs a new one.
    if (pushed && !pushed->restored_) {
        pushed->time = 0;
        return;
    }
    pushed = body.gameObject().addComponent<PushedBody>();
    pushed->body_ = &body;
    pushed->drag = body.drag();
    pushed->angularDrag = body.angularDrag();
}

void PushedBody::update() {
    if (restored_) return;
    time += Time::deltaTime();
    if (time < kRecoverySeconds) return;
    restored_ = true;
    if (Rigidbody* body = body_.get()) {
        body->setDrag(drag);
        body->setAngularDrag(angularDrag);
    }
    engine().destroy(this);
}

} // namespace ta
