/*
 * Clears the shared instance on destruction, unless another object has since taken it.
 */
#include "battle/GameManagerBackground.h"

namespace ta {

void GameManagerBackground::onDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace ta
