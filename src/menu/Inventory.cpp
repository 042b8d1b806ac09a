/*
 * Records the chosen page and, when destroyed, clears the shared instance unless another object
 * holds it.
 */
#include "menu/Inventory.h"

namespace ta {

void Inventory::ChooseUpgrade(int index) { shownPage = index; }

void Inventory::onDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace ta
