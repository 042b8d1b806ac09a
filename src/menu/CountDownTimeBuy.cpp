/*
 * Brings the shop's free chest button up to date every frame. recompute() stores the seconds left
 * in the shop and hands the same value to UpdateTimer2(), which sets the button's state and text.
 * Without a shop neither does anything.
 */
#include "menu/CountDownTimeBuy.h"

#include "menu/FreeChestClock.h"
#include "menu/Shop.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ta {

void CountDownTimeBuy::start() { Timer(); }

void CountDownTimeBuy::Timer() {
    ++timerCalls;
    recompute();
}

void CountDownTimeBuy::update() { recompute(); }

void CountDownTimeBuy::recompute() {
    Shop* shop = Shop::Instance();
    if (!shop) return;
    // The wait is a whole number of seconds up to 86400, which a float holds exactly.
    shop->timeCountDownChest2 =
        static_cast<float>(FreeChestClock::remaining(Preferences::current(), WallClock::current()));
    UpdateTimer2(shop->timeCountDownChest2);
}

void CountDownTimeBuy::UpdateTimer2(float totalSeconds) {
    Shop* shop = Shop::Instance();
    GameObject* button = shop ? shop->btnBuyTimeChest2.get() : nullptr;
    if (!button) return;
    // State and text follow the same rounding, so with 0.4 s left the button is already enabled
    // and reads "Free".
    const bool free = FreeChestClock::available(totalSeconds);
    if (Button* b = button->getComponent<Button>()) b->setInteractable(free);
    if (button->transform().childCount() > 0)
        if (Text* text = button->transform().child(0)->gameObject().getComponent<Text>())
            text->setText(FreeChestClock::display(totalSeconds));
}

void CountDownTimeBuy::onDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace ta
