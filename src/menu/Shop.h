// The chest shop's controller. Until the shop is built its screen says it is coming soon; the
// start menu already calls it when the screen opens.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Shop : public Component {
public:
    Shop() { instance = this; }

    inline static Ref<Shop> instance;
    static Shop* Instance() { return instance.get(); }

    // Set by the start menu's video reward before it opens the free chest.
    bool checkViewVideo = false;
    int interfaceResets = 0;
    int freeChestsOpened = 0;

    // Shows the three chests again.
    void ResetInterface();
    // Opens chest `index` without paying (a video reward or the daily free chest).
    void OpenChestFree(int index);
    void onDestroy() override;
};

} // namespace ta
