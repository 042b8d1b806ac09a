#include "player/ButtonShooting.h"

#include "player/TankShooting.h"

namespace ta {

void ButtonShooting::update() {
    if (!check) return;
    if (TankShooting* cannon = TankShooting::Instance()) cannon->Shooting();
}

} // namespace ta
