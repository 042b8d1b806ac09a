// The inventory, where pieces turn into upgrades. Until it is built its screen says it is
// coming soon; the start menu already calls it when the screen opens.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ta {

class Inventory : public Component {
public:
    Inventory() { instance = this; }

    inline static Ref<Inventory> instance;
    static Inventory* Instance() { return instance.get(); }

    int shownPage = -1;

    // Shows the tank page (0) or the skill page (1).
    void ChooseUpgrade(int index);
    void onDestroy() override;
};

} // namespace ta
