/*
 * Counts requests to rebuild the card list and withdraws the shared instance.
 */
#include "menu/ShopCard.h"

namespace ta {

void ShopCard::CreateItemCard() { ++listsBuilt; }

void ShopCard::onDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace ta
