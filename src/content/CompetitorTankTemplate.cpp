#include "content/CompetitorTankTemplate.h"

#include "ai/CompetitorHealth.h"
#include "platform/GameObject.h"

namespace ta {

void CompetitorTankTemplate::equip(GameObject& root, int type) { root.addComponent<CompetitorHealth>()->idTank = type; }

} // namespace ta
