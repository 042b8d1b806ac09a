#include "battle/GameManagerBackground.h"

namespace ta {

std::span<const Ref<Transform>> GameManagerBackground::targetList() const { return targetTank; }

void GameManagerBackground::onDestroy() {
    ArenaBattle::onDestroy();
    if (instance.get() == this) instance.reset();
}

} // namespace ta
