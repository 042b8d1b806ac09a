/*
 * Counts requests to rebuild the coin list and withdraws the shared instance.
 */
#include "menu/ShopMoney.h"

namespace ta {

void ShopMoney::CreateItemMoney() { ++listsBuilt; }

void ShopMoney::onDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace ta
