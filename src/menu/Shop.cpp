#include "menu/Shop.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "state/BattleSeam.h"

namespace ta {

void Shop::awake() {
    instance = this;
    publishShop();
}

void Shop::onDestroy() {
    withdrawShop();
    if (instance.get() == this) instance.reset();
}

void Shop::ResetInterface() {
    if (showChest) showChest->setActive(true);
    if (yourReward) yourReward->setActive(false);
}

void Shop::OpenChestFree(int index) {
    Log::debug("shop", "free chest {} opened", index);
    if (showChest) showChest->setActive(false);
    if (yourReward) yourReward->setActive(true);
}

// While a video's chest opens, the shop goes back by itself and offers no back control.
void Shop::update() {
    if (btnBackInOpenChest) btnBackInOpenChest->setActive(!checkViewVideoCase2);
    if (!checkViewVideoCase2) return;
    timeCheckViewVideoCase2 += Time::deltaTime();
    if (timeCheckViewVideoCase2 < kBackToResultSeconds) return;
    if (BattleSeam* battle = BattleSeam::current()) battle->backFromShop();
    timeCheckViewVideoCase2 = 0;
    checkViewVideoCase2 = false;
}

} // namespace ta
