#include "menu/Shop.h"

#include "platform/Log.h"

namespace ta {

void Shop::ResetInterface() { ++interfaceResets; }

void Shop::OpenChestFree(int index) {
    ++freeChestsOpened;
    Log::debug("shop", "free chest {} asked for; the chests are not in the game yet", index);
}

void Shop::onDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace ta
