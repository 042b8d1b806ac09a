/*
 * Counts timer calls and, when destroyed, clears the shared instance if it still points here.
 */
#include "menu/CountDownTimeBuy.h"

namespace ta {

void CountDownTimeBuy::Timer() { ++timerCalls; }

void CountDownTimeBuy::onDestroy() {
    if (instance.get() == this) instance.reset();
}

} // namespace ta
