#include "player/TankShooting.h"

#include "platform/Log.h"

namespace ta {

void TankShooting::Shooting() { Log::debug("cannon", "shot"); }

} // namespace ta
