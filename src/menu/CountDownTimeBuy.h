// The 24-hour timer of the free silver chest. Until the chest shop is built it keeps no time.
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

    // Reads the stored time of the last free chest and shows what is left of the wait.
    void Timer();
    void onDestroy() override;
};

} // namespace ta
