// The bridge through which game code asks for adverts and sharing. The first one made is kept.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class KIVBridge : public Component {
public:
    inline static Ref<KIVBridge> instance;
    static KIVBridge* Instance() { return instance.get(); }

    // Shows an interstitial advert when one is ready; onDone runs once it is closed (at once here).
    void ShowInterstitial(std::function<void()> onDone);

    int interstitialsRequested = 0;

    void awake() override;
};

} // namespace ta
