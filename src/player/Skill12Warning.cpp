/*
 * Adds up frame time and asks for its object's removal once; removing_ blocks a second request.
 */
#include "player/Skill12Warning.h"

#include "platform/Engine.h"
#include "platform/Time.h"

namespace ta {

void Skill12Warning::update() {
    time += Time::deltaTime();
    if (time < kLifetime || removing_) return;
    removing_ = true;
    engine().destroy(&gameObject());
}

} // namespace ta
