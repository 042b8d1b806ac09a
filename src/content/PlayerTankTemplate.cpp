#include "content/PlayerTankTemplate.h"

#include "platform/GameObject.h"
#include "player/TankHealth.h"

namespace ta {

void PlayerTankTemplate::equip(GameObject& root, int) { root.addComponent<TankHealth>(); }

} // namespace ta
