// The chest shop as the campaign result sees it. The shop belongs to the menus, which the battle
// layer may not name, so the shop derives from this and publishes itself here when it wakes; the
// way back to the battle is the battle seam's backFromShop.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class ChestShopSeam : public Component {
public:
    // The shop of the loaded scene, or null (none, or not woken yet).
    static ChestShopSeam* current() { return shown.get(); }

    // Back to the choice of chests, whatever the panel showed.
    virtual void ResetInterface() = 0;
    // Opens chest `index` without paying for it.
    virtual void OpenChestFree(int index) = 0;

    // Set by the campaign result when its video reward opens the free chest: the shop goes back to
    // the result a few seconds later.
    bool checkViewVideoCase2 = false;

protected:
    void publishShop() { shown = this; }
    void withdrawShop() {
        if (shown.get() == this) shown.reset();
    }

private:
    inline static Ref<ChestShopSeam> shown;
};

} // namespace ta
