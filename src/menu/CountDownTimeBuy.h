// The 24-hour timer of the free silver chest, as the shop's free button shows it. The time left
// is recomputed from the stored time of the last free opening and the wall clock every frame, so
// it runs on while the game's time scale is 0, after a suspend, and never drifts.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class CountDownTimeBuy : public Component {
public:
    CountDownTimeBuy() { instance = this; }

    inline static Ref<CountDownTimeBuy> instance;
    static CountDownTimeBuy* Instance() { return instance.get(); }

    int timerCalls = 0;

    // Reads the stored time of the last free chest into the shop's timeCountDownChest2 and shows
    // what is left of the wait.
    void Timer();
    // Shows `totalSeconds` left on the free button: "HH:MM:SS" and disabled, or "Free" and enabled.
    void UpdateTimer2(float totalSeconds);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void recompute();
};

} // namespace ta
