#include "player/ButtonShooting.h"

#include "platform/Engine.h"
#include "player/TankShooting.h"

namespace ta {

namespace {
// On a desktop the space bar and a controller's fire button hold the same button as a finger.
bool heldByKeyOrController(const Input& input) { return input.getKey("space") || input.getButton("Fire"); }
} // namespace

void ButtonShooting::update() {
    if (!check && !heldByKeyOrController(engine().input())) return;
    if (TankShooting* cannon = TankShooting::Instance()) cannon->Shooting();
}

} // namespace ta
